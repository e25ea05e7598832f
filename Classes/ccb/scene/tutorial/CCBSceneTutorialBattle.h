#pragma once
// Tutorial battle: the quest battle with the tutorial's command rules. In the first tutorial
// battle only "attack" acts; no command acts while the navigator still has lines; the menu and
// escape buttons stay off; its victory always shows the gold message. Leaving the first battle
// hands the flags on to the second tutorial.

#include "ccb/scene/CCBSceneBattle.h"

class CCBScenePartsSupportMessage;

class CCBSceneTutorialBattle : public CCBSceneBattle {
public:
    static constexpr int kAttackTag = 0;

    CCBSceneTutorialBattle() = default;
    ~CCBSceneTutorialBattle() override;
    CREATE_FUNC(CCBSceneTutorialBattle);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onExit() override;
    // Nothing while the navigator shows lines. In the first tutorial battle the experience's
    // tap always leads to the gold message, gold or not; the other victory taps (and a defeat)
    // are the ordinary battle's.
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void pressedCommand(engine::CCObject* sender, engine::CCControlEvent event) override;
    void setEnabledCommandButton(bool enable, bool panelF) override;

    // The navigator has lines left to show.
    bool isNavigatorShown() const;

private:
    CCBScenePartsSupportMessage* _supportMessage = nullptr;  // retained
};

CCB_DECLARE_LOADER(CCBSceneTutorialBattleLoader, CCBSceneTutorialBattle, engine::CCLayerLoader);
