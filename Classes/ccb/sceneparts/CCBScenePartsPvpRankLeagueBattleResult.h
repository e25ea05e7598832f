#pragma once
// The league result panel ("_ccbResultPop" of the league battle result scene): the league
// points before and after the battle counted up or down once the win or lose mark has come
// in, the points gained or lost, the points still needed for the next league, the progress
// gauge, and the win-chain and campaign lines in a one-, two- or three-row layout. Its button
// hands the press on to the result scene.
//
// League result and real-time reward parts: `CCBScenePartsPvpRankLeagueBattleResult` counts the
// league points from its scene update once its win or lose mark (`PvpEffectPart`) has come in,
// moves its chain, campaign and point blocks into the one-, two- or three-row slots, and hands
// "pressed;" to its owner `CCBScenePvpRankLeagueBattleResult`; the ranking pop-up
// (`CCBScenePartsPvpRankingBattleResult::make`) is built in code. The three real-time reward parts
// share `PvpRealTimeRewardPart` (campaign, texts, source path) and fill on entry.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"

class CCBScenePartsPvpResultdetailLose;
class CCBScenePartsPvpResultdetailWin;
class CCBScenePvpRankLeagueBattleResult;
class PvpRankLeagueInfoManager;
namespace engine {
class CCLabelBMFont;
class CCScale9Sprite;
}

class CCBScenePartsPvpRankLeagueBattleResult : public engine::CCLayer, public CCBSceneHandler {
public:
    CCBScenePartsPvpRankLeagueBattleResult() = default;
    ~CCBScenePartsPvpRankLeagueBattleResult() override;
    CREATE_FUNC(CCBScenePartsPvpRankLeagueBattleResult);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void update(float dt) override;

    // Not retained; the scene sets itself before initialize.
    void setOwner(CCBScenePvpRankLeagueBattleResult* owner) { m_owner = owner; }
    // Takes the points, gauge and layout from the league state (clearing its challenger-won
    // flag), draws the panel and brings in the win or the lose mark.
    void initialize(PvpRankLeagueInfoManager* league, bool won);
    void updatePanel_();
    // True while both the points and the gauge are more than 1 from their targets.
    bool isCounting() const;
    // Ends the count at once on its targets.
    void finishCount();
    bool isDone() const { return m_done; }
    void pressed(engine::CCObject* sender, engine::CCControlEvent event);

    float getShownPoints() const { return m_shownPoints; }
    float getShownGauge() const { return m_shownGauge; }

private:
    // Writes the count's start line once.
    void noteCountStart_();
    // True when the mark has come in, or when a mark is missing.
    bool markHasComeIn() const;

    BoundMembers boundMembers();

    engine::CCLabelBMFont* _UserLeaguePoint = nullptr;  // bound members, retained
    engine::CCLabelBMFont* _GetLeaguePoint = nullptr;
    engine::CCLabelBMFont* _NextLeaguePoint = nullptr;
    engine::CCLabelBMFont* _GetLeagueLabel = nullptr;
    engine::CCLabelBMFont* _NextLeagueLabel = nullptr;
    engine::CCLabelBMFont* WinChainLabel = nullptr;
    engine::CCLabelBMFont* _CampaignLabel = nullptr;
    engine::CCNode* _CampaignRoot = nullptr;
    engine::CCNode* _ChainRoot = nullptr;
    engine::CCNode* _GetLeaguePointPos = nullptr;
    engine::CCNode* _spriteNode = nullptr;
    CCBScenePartsPvpResultdetailLose* _ccbLose = nullptr;
    CCBScenePartsPvpResultdetailWin* _ccbWin = nullptr;
    engine::CCScale9Sprite* _ccbSpriteLeaguePointGaugeBase = nullptr;
    engine::CCScale9Sprite* _ccbSpriteLeaguePointGauge = nullptr;
    engine::CCNode* _Position_011 = nullptr;
    engine::CCNode* _Position_021 = nullptr;
    engine::CCNode* _Position_022 = nullptr;
    engine::CCNode* _Position_031 = nullptr;
    engine::CCNode* _Position_032 = nullptr;
    engine::CCNode* _Position_033 = nullptr;

    int m_league = 0;
    int m_oldPoints = 0;
    int m_newPoints = 0;
    float m_shownPoints = 0.f;
    float m_gaugeStart = 0.f;
    float m_shownGauge = 0.f;
    float m_gaugeTarget = 0.f;
    bool m_done = false;
    bool m_countStarted = false;
    CCBScenePvpRankLeagueBattleResult* m_owner = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRankLeagueBattleResultLoader, CCBScenePartsPvpRankLeagueBattleResult, engine::CCLayerLoader);
