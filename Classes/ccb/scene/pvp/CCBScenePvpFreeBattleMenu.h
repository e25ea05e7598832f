#pragma once
// Free battle menu: quick battle, matching by condition, friends, search by player id and the
// free battles' history. Each opponent row sets the PvP state to a free battle of its kind and
// opens the scene that finds the opponent; those rows do nothing while no PvP party has a
// leader. Without a PvP session the menu loads it first. The list's scroll position is kept
// across a trip to a row's scene.

#include <string>

#include "ccb/scene/CCBSceneLayer.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"

class CCBObjButtonXL;
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;

class CCBScenePvpFreeBattleMenu : public CCBSceneLayer, public engine::CCScrollViewDelegate {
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

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }

    void onHttpRequestPvpInfo(engine::CCNode* sender, void* response);
    void onHttpRequestPvpStart(engine::CCNode* sender, void* response);
    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);

    // The list's scroll position saved by a row press, used once by the next layout.
    static engine::CCPoint m_ContentOffset;
    static bool m_bScrollSaveFlag;

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBObjButtonXL* getMenuButton(int tag) const;
    bool isBusy() const { return m_busy; }

private:
    void initMenuList();
    void resetPosition();
    void raiseChrome();
    void setFooterUsable(bool usable);
    void selectBattle_();
    void selectMatching_();
    void selectFriendList_();
    void selectFriendSearch_();
    void selectButton_(const char* file);

    engine::CCNode* _friendList = nullptr;  // bound members, retained
    engine::CCNode* _mailList = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    bool m_scrollBarReady = false;
    int m_rowCount = 0;
    bool m_busy = false;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpFreeBattleMenuLoader, CCBScenePvpFreeBattleMenu, engine::CCLayerLoader);
