#pragma once
// The league top: the player's league standing and, while a ranking event runs, the ranking
// panel above the rows (rank-up battle when open, ranking, prize box, its contents, help and
// battle history). The league battle starts from the info panel's button; a rank-up battle
// from its row. A ranking event that has ended plays its result effects and a navigator
// message before the menu is built. Loads the PvP session and the league state it lacks.
// The layout table sets the ranking panel (drawn down from its origin) 270 points above the info
// panel's y with the rows below, so the info panel's file draws it above its origin.
//
// League menus: `CCBScenePvpRankLeagueBattleMenu` (league top or free battles; its static content
// offset returns once after a row's trip) and the league top `CCBScenePvpDailyBattleMenu` lay out
// their large-button rows through `pvpmenu` (`scene/pvp/PvpMenuList.h`). The league top loads the
// PvP session it lacks and "pvp/load/getLeagueBattleInfo" once per league state
// (`PvpRankLeagueInfoManager::getFirstUpdate`), places the league info panel and, by ranking stage,
// the code-built ranking panel, and starts kinds 6 and 7 into the offline confirmation. The effect
// parts share `PvpEffectPart` (a "SceneIn" and its finished flag). The league help and ranking
// pages derive from `PvpLeaguePage` (caption, two-tab `CCBScenePartsPvpBarButtons` with a silent
// flag for owners' own selections, one list item, the exits). The ranking page asks
// "pvp/ranking/getRankingList" once per visit and hands the three rankings to the code-built
// `CCBScenePartsPvpRankingShowPanel`, which rebuilds itself on each change of its own bar or
// previous-ranking button and has the page lay its list out again; both code-built ranking panels
// take their nodes from `pvppanel` (`sceneparts/PvpPanelNodes.h`).

#include <string>

#include "ccb/scene/pvp/PvpMenuListScene.h"
#include "engine/extensions/CCControl.h"

class CCBDialogBtnObj;
class CCBScenePartsPvpEffectKami;
class CCBScenePartsPvpRankingInfoPanel;
class CCBScenePartsPvpRankingResult;
class CCBScenePartsSupportMessage;
class DialogObj;

class CCBScenePvpDailyBattleMenu : public PvpMenuListScene {
public:
    static constexpr const char* kOfflineConfirm = "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi";
    static constexpr const char* kHistory = "pvp/CCBScenePvpHistorySelect.ccbi";
    static constexpr const char* kBattleMenu = "pvp/CCBScenePvpRankLeagueBattleMenu.ccbi";
    static constexpr int kRankupRow = 0;
    static constexpr int kGachaRow = 2;

    CCBScenePvpDailyBattleMenu() = default;
    ~CCBScenePvpDailyBattleMenu() override;
    CREATE_FUNC(CCBScenePvpDailyBattleMenu);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    void update(float dt) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void pressedButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);

    // Ranking stage: 0 none, 1 not qualified, 2 running, 3 collecting; plus 4 with a rank-up open.
    static int layoutState();
    struct Layout {
        float infoPanelY;
        float rankingPanelY;  // unused without a ranking panel
        float rowBase;
    };
    static Layout layoutOf(int state);

    engine::CCNode* getInfoPanel() const { return m_infoPanel; }
    CCBScenePartsPvpRankingInfoPanel* getRankingPanel() const { return m_rankingPanel; }
    DialogObj* getRankupDialog() const { return m_rankupDialog; }
    DialogObj* getRankupNotice() const { return m_rankupNotice; }
    CCBScenePartsSupportMessage* getNavigator() const { return m_navigator; }
    CCBScenePartsPvpRankingResult* getRankingResult() const { return _EffectRankingResult; }
    CCBScenePartsPvpEffectKami* getEffectKami() const { return _EffectKami; }

private:
    void enableBackAfterPvpClosed() override { setBackEnabled(true); }
    // The rows' select step keeps the back key.
    bool rowLeavesBackKey() const override { return true; }
    void openNextScene() override;
    void onPvpInfoCompleted(engine::CCNode* sender, void* response);
    void onPartyListCompleted(engine::CCNode* sender, void* response);
    void onLeagueInfoCompleted(engine::CCNode* sender, void* response);
    void menuStart();
    void buildMenu();
    void startRankingResult();
    void showSecondEffect(float dt);
    void bringInNavigator(float dt);
    void openRankupDialog();
    void openRankupNotice();
    DialogObj* newDialog(DialogObj*& slot);
    void closeDialog(DialogObj* dialog);
    void startBattle(int kind);
    void selectButton_(const char* file) { changeScene(file); }
    void unlock();
    void setListTouch(bool enabled);
    void setBackEnabled(bool enabled);

    BoundMembers boundMembers();

    engine::CCNode* _backGround = nullptr;  // bound members, retained
    CCBScenePartsPvpRankingResult* _EffectRankingResult = nullptr;
    CCBScenePartsPvpEffectKami* _EffectKami = nullptr;

    DialogObj* m_rankupDialog = nullptr;  // retained, kept once made
    DialogObj* m_rankupNotice = nullptr;
    CCBScenePartsSupportMessage* m_navigator = nullptr;  // a child of the scene
    engine::CCNode* m_infoPanel = nullptr;               // children of the list
    CCBScenePartsPvpRankingInfoPanel* m_rankingPanel = nullptr;
    CCBDialogBtnObj* m_panelButton = nullptr;
    int m_rowCount = 0;
    int m_layoutState = 0;
    bool m_touchHandler = false;
    bool m_waitingForEffects = false;
};

CCB_DECLARE_LOADER(CCBScenePvpDailyBattleMenuLoader, CCBScenePvpDailyBattleMenu, engine::CCLayerLoader);
