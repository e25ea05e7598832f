#pragma once
// Free battle menu: quick battle, matching by condition, friends, search by player id and the
// free battles' history. Each opponent row sets the PvP state to a free battle of its kind and
// opens the scene that finds the opponent; those rows do nothing while no PvP party has a
// leader. Without a PvP session the menu loads it first. The list's scroll position is kept
// across a trip to a row's scene.

#include <string>

#include "ccb/scene/pvp/PvpMenuListScene.h"
#include "engine/extensions/CCControl.h"

class CCBObjButtonXL;

class CCBScenePvpFreeBattleMenu : public PvpMenuListScene {
public:
    static constexpr const char* kFile = "pvp/CCBScenePvpFreeBattleMenu.ccbi";
    static constexpr const char* kRivalList = "pvp/CCBScenePvpFriendsList.ccbi";
    static constexpr const char* kMatchCondition = "pvp/CCBScenePvpFreeMatchCondition.ccbi";
    static constexpr const char* kSearch = "pvp/CCBScenePvpFriendsSearch.ccbi";
    static constexpr const char* kHistory = "pvp/CCBScenePvpHistorySelect.ccbi";
    static constexpr const char* kBack = "pvp/CCBScenePvpRankLeagueBattleMenu.ccbi";
    static constexpr int kHistoryMode = 4;

    // One row: its tag is also the row button's tag.
    struct MenuItemStruct {
        int tag = 0;
        std::string name;
        std::string icon;
        CCBObjButtonXL* button = nullptr;  // in the list
    };

    CCBScenePvpFreeBattleMenu() = default;
    ~CCBScenePvpFreeBattleMenu() override;
    CREATE_FUNC(CCBScenePvpFreeBattleMenu);

    void onEnter() override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    void onHttpRequestPvpInfo(engine::CCNode* sender, void* response);
    void onHttpRequestPvpStart(engine::CCNode* sender, void* response);
    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);

    // The list's scroll position saved by a row press, used once by the next layout.
    static engine::CCPoint m_ContentOffset;
    static bool m_bScrollSaveFlag;

private:
    void openNextScene() override;
    void initMenuList();
    void resetPosition();
    void raiseChrome();
    void selectBattle_();
    void selectMatching_();
    void selectFriendList_();
    void selectFriendSearch_();
    void selectButton_(const char* file) { changeScene(file); }

    int m_rowCount = 0;
};

CCB_DECLARE_LOADER(CCBScenePvpFreeBattleMenuLoader, CCBScenePvpFreeBattleMenu, engine::CCLayerLoader);
