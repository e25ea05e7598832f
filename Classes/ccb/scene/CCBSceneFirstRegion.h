#pragma once
// First-launch region choice: three region buttons lead to the confirmation, Back to the
// recommendation.

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCControlButton;
} // namespace engine

class CCBSceneFirstRegion : public CCBSceneLayer {
public:
    CCBSceneFirstRegion() = default;
    ~CCBSceneFirstRegion() override;
    CREATE_FUNC(CCBSceneFirstRegion);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void setTouchEnabled(bool enabled) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedTop(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMiddle(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBottom(engine::CCObject* sender, engine::CCControlEvent event);

private:
    void choose(int region, const char* timeline);

    BoundMembers boundMembers();

    engine::CCControlButton* _ccbButtonBack = nullptr;
    engine::CCControlButton* _ccbButtonTop = nullptr;
    engine::CCControlButton* _ccbButtonMiddle = nullptr;
    engine::CCControlButton* _ccbButtonBottom = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneFirstRegionLoader, CCBSceneFirstRegion, engine::CCLayerLoader);
