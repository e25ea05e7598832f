#pragma once
// Where an endless run begins: hosts the block picker; OK stores the starting battle number
// and opens the party confirmation, back returns to the event's detail.

#include <string>

#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsPopPvpEndlessBattleCondition.h"

class CCBScenePartsCaption;

class CCBScenePvpEndlessBattleCondition : public CCBSceneLayer,
                                          public CCBScenePartsPopPvpEndlessBattleConditionDelegate {
public:
    static constexpr const char* kFile = "pvp/CCBScenePvpEndlessBattleCondition.ccbi";

    CCBScenePvpEndlessBattleCondition() = default;
    ~CCBScenePvpEndlessBattleCondition() override;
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

    CCBScenePartsPopPvpEndlessBattleCondition* getPopUp() const { return _ccbPopCondition; }
    bool isPreOut() const { return m_preOut; }
    const std::string& getNextScene() const { return m_nextScene; }

private:
    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound members, retained
    bool m_preOut = false;
    CCBScenePartsPopPvpEndlessBattleCondition* _ccbPopCondition = nullptr;
    bool m_leaving = false;
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpEndlessBattleConditionLoader, CCBScenePvpEndlessBattleCondition, engine::CCLayerLoader);
