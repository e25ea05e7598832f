#pragma once
// The rank league battle menu: the league top and the free battles as two rows over the PvP
// session the top menu loaded; both rows are disabled while every PvP party is empty. The
// list's scroll position is kept across a trip to a row's scene. It has no dialogs of its
// own: the scene base answers those it opens (such as the day change).

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"

class CCBObjButtonXL;
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScrollbarObj;

class CCBScenePvpRankLeagueBattleMenu : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    static constexpr const char* kLeagueTop = "pvp/CCBScenePvpDailyBattleMenu.ccbi";
    static constexpr const char* kFreeBattle = "pvp/CCBScenePvpFreeBattleMenu.ccbi";
    static constexpr const char* kPvpTop = "pvp/CCBScenePvpTrialMenu.ccbi";

    CCBScenePvpRankLeagueBattleMenu() = default;
    ~CCBScenePvpRankLeagueBattleMenu() override;
    CREATE_FUNC(CCBScenePvpRankLeagueBattleMenu);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }

    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);

    static engine::CCPoint m_ContentOffset;
    static bool m_bScrollSaveFlag;

    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBObjButtonXL* getMenuButton(int itemId) const;

private:
    void createMenuList();
    void selectButton_(const char* file);
    void leave(const std::string& file);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsCommonListView* _ccbScrollView = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    std::string m_nextScene;
    bool m_busy = false;
    int m_rowCount = 0;
    bool m_scrollBarReady = false;
};

CCB_DECLARE_LOADER(CCBScenePvpRankLeagueBattleMenuLoader, CCBScenePvpRankLeagueBattleMenu, engine::CCLayerLoader);
