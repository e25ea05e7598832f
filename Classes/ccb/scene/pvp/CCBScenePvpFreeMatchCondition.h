#pragma once
// Free match condition: hosts the condition pop-up; its OK writes the chosen limits into the
// PvP state's free-match condition and opens the rival list. Back returns to the free battle
// menu; leaving any other way first forgets the pop-up, so that no condition is written.
// The caption, the pop-up and the leaving are the condition scenes' shared steps (PvpConditionScene).

#include <string>

#include "ccb/scene/pvp/PvpConditionScene.h"
#include "ccb/sceneparts/CCBScenePartsPopPvpFreeMatchCondition.h"

class CCBScenePvpFreeMatchCondition
    : public PvpConditionScene<CCBScenePartsPopPvpFreeMatchCondition, CCBScenePartsPopPvpFreeMatchConditionDelegate> {
public:
    static constexpr const char* kRivalList = "pvp/CCBScenePvpFriendsList.ccbi";
    static constexpr const char* kBack = "pvp/CCBScenePvpFreeBattleMenu.ccbi";

    CCBScenePvpFreeMatchCondition() : PvpConditionScene(&CCBScenePartsCaption::setBackEnabled) {}
    CREATE_FUNC(CCBScenePvpFreeMatchCondition);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    // The engine layer's touch, the footer menu and the caption's back button together.
    void setTouchEnabled(bool enabled) override;
    void completedPopPvpFreeMatchConditionAnimationSequenceNamed(const char* name) override;

    void setSceneOut(const char* sceneFile);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedCaptionBack(engine::CCObject* sender) { pressedBack(sender, 0); }
    void httpRequestPvpFreeMatchCondition();
};

CCB_DECLARE_LOADER(CCBScenePvpFreeMatchConditionLoader, CCBScenePvpFreeMatchCondition, engine::CCLayerLoader);
