#pragma once
// Rank league battle result, after a league or new-challenger battle: the league result panel
// counts the points; then tap by tap the notice that a rank-up battle has opened and the
// ranking result slide in, and the scene leaves for the campaign rewards when any are left,
// otherwise (the PvP session dropped) for the league menu.
//
// League result scenes: `CCBScenePvpBattleResultPromoteIn` (after a rank-up battle) fades the rank
// emblem in "SceneUp" or keeps it in "SceneStay", then the PvP guide
// (`CCBScenePartsSupportMessage`, messages 72 and 73) pages on taps.
// `CCBScenePvpRankLeagueBattleResult` walks its tap steps over the league result panel: the rank-up
// notice, the ranking pop-up sliding in where the panel was, then leaving. Both leave for
// "pvp/CCBScenePvpCampainReward.ccbi" while rewards are left, else they drop `PvpRewardManager` and
// `PvpSetupManager` and open the league menu. Taps act only once the scene's touches are on.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCControl.h"

class CCBScenePartsCaption;
class CCBScenePartsPvpRankLeagueBattleResult;
class CCBScenePartsPvpRankingBattleResult;
class DialogObj;
namespace engine {
class CCSprite;
}

class CCBScenePvpRankLeagueBattleResult : public CCBSceneLayer {
public:
    static const char* const kFile;
    static constexpr float kLeaveDelay = 0.2f;

    // 0 waiting for the first tap, 2 rank-up notice open, 3 closed, 4 ranking shown, 5 tapped, 6 leaving.
    enum Step { kWaiting = 0, kTapped, kRankupOpen, kRankupClosed, kRankingShown, kRankingTapped, kLeaving };

    CCBScenePvpRankLeagueBattleResult() = default;
    ~CCBScenePvpRankLeagueBattleResult() override;
    CREATE_FUNC(CCBScenePvpRankLeagueBattleResult);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    // Also the footer menu and the caption's back control.
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override {}
    void pressedFooterMenu(engine::CCObject* target) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void callbackFunc(int) {}

    // The leave routine; the result panel's button hands its press on here.
    virtual void pressed(engine::CCObject* sender, engine::CCControlEvent event);
    void setSceneOut(const char* target);

    int getStep() const { return m_step; }
    CCBScenePartsPvpRankLeagueBattleResult* getResultPanel() const { return _ccbResultPop; }
    CCBScenePartsPvpRankingBattleResult* getRankingPanel() const { return m_ranking; }
    DialogObj* getRankupDialog() const { return m_rankupDialog; }
    bool isRankupDialogOpened() const { return m_rankupOpened; }
    engine::CCSprite* getBackGround() const { return _backGround; }

private:
    static int battleKind();
    void nextStep_();
    bool isRankingDue() const;
    void showRanking();
    void slideRankingIn(float dt);
    void openRankupDialog();
    void leaveLater();
    void leave(float dt);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    CCBScenePartsPvpRankLeagueBattleResult* _ccbResultPop = nullptr;
    engine::CCSprite* _backGround = nullptr;

    int m_step = kWaiting;
    DialogObj* m_rankupDialog = nullptr;  // retained
    bool m_rankupOpened = false;
    CCBScenePartsPvpRankingBattleResult* m_ranking = nullptr;  // a child
    bool m_rankingShown = false;
    float m_resultX = 0.f;
    bool m_touchHandler = false;
};

CCB_DECLARE_LOADER(CCBScenePvpRankLeagueBattleResultLoader, CCBScenePvpRankLeagueBattleResult, engine::CCLayerLoader);
