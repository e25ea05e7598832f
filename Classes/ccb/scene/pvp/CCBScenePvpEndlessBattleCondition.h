#pragma once
// Where an endless run begins: hosts the block picker; OK stores the starting battle number
// and opens the party confirmation, back returns to the event's detail.
// The caption, the pop-up and the leaving are the condition scenes' shared steps (PvpConditionScene).

#include <string>

#include "ccb/scene/pvp/PvpConditionScene.h"
#include "ccb/sceneparts/CCBScenePartsPopPvpEndlessBattleCondition.h"

class CCBScenePvpEndlessBattleCondition
    : public PvpConditionScene<CCBScenePartsPopPvpEndlessBattleCondition,
                               CCBScenePartsPopPvpEndlessBattleConditionDelegate> {
public:
    static constexpr const char* kFile = "pvp/CCBScenePvpEndlessBattleCondition.ccbi";

    CCBScenePvpEndlessBattleCondition() : PvpConditionScene(&CCBScenePartsCaption::setBackButtonEnabled) {}
    CREATE_FUNC(CCBScenePvpEndlessBattleCondition);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void setTouchEnabled(bool enabled) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void completedPopPvpEndlessBattleConditionAnimationSequenceNamed(const char* name) override;

    void initCaption();
    void setSceneOut(const std::string& file);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBackCaption(engine::CCObject* sender) { pressedBack(sender, 0); }
    void httpRequestPvpEndlessBattleCondition();

    bool isPreOut() const { return m_preOut; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBScenePvpEndlessBattleConditionLoader, CCBScenePvpEndlessBattleCondition, engine::CCLayerLoader);
