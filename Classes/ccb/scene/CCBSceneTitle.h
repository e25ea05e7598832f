#pragma once
// Title screen: a caution for 6 s or until the first press, then the title; the next press
// opens the loading scene.

#include "ccb/scenebase/CCBSceneLayer.h"

namespace engine {
class CCLabelBMFont;
}
class CCBScenePartsTitleStart;

class CCBSceneTitle : public CCBSceneLayer {
public:
    enum State { kStateCaution = 0, kStateTitle = 1 };

    CCBSceneTitle() = default;
    ~CCBSceneTitle() override;
    CREATE_FUNC(CCBSceneTitle);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    void cautionTimerCallBack(float dt);
    void pressedStart(engine::CCObject* sender);
    int getState() const { return m_state; }

private:
    BoundMembers boundMembers();

    engine::CCLayer* _ccbMenuPushStart = nullptr;
    engine::CCLabelBMFont* _ccbLabelVersion = nullptr;
    CCBScenePartsTitleStart* _ccbPartsStart = nullptr;
    int m_state = kStateCaution;
};

CCB_DECLARE_LOADER(CCBSceneTitleLoader, CCBSceneTitle, engine::CCLayerLoader);
