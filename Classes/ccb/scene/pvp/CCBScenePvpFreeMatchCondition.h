#pragma once
// Free match condition: hosts the condition pop-up; its OK writes the chosen limits into the
// PvP state's free-match condition and opens the rival list. Back returns to the free battle
// menu; leaving any other way first forgets the pop-up, so that no condition is written.

#include <string>

#include "ccb/scene/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsPopPvpFreeMatchCondition.h"

class CCBScenePartsCaption;

class CCBScenePvpFreeMatchCondition : public CCBSceneLayer, public CCBScenePartsPopPvpFreeMatchConditionDelegate {
public:
    static constexpr const char* kRivalList = "pvp/CCBScenePvpFriendsList.ccbi";
    static constexpr const char* kBack = "pvp/CCBScenePvpFreeBattleMenu.ccbi";

    CCBScenePvpFreeMatchCondition() = default;
    ~CCBScenePvpFreeMatchCondition() override;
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

    CCBScenePartsPopPvpFreeMatchCondition* getPopUp() const { return _ccbPopCondition; }

private:
    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
    bool m_preOut = false;
    CCBScenePartsPopPvpFreeMatchCondition* _ccbPopCondition = nullptr;  // bound, retained
    std::string m_nextScene;
};

CCB_DECLARE_LOADER(CCBScenePvpFreeMatchConditionLoader, CCBScenePvpFreeMatchCondition, engine::CCLayerLoader);
