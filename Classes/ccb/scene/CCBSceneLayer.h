#pragma once
// The common scene base: every screen of the game is a CCBSceneLayer built from its scene
// file. The scene-file hooks bind nothing here; scenes override the ones they use.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBSceneLayer : public engine::CCLayer,
                      public engine::CCBSelectorResolver,
                      public engine::CCBMemberVariableAssigner,
                      public engine::CCBAnimationManagerDelegate {
public:
    CCBSceneLayer();
    ~CCBSceneLayer() override;
    CREATE_FUNC(CCBSceneLayer);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // The application left or regained the active state while this scene was shown.
    virtual void onApplicationPause();
    virtual void onApplicationResume();
};

CCB_DECLARE_LOADER(CCBSceneLayerLoader, CCBSceneLayer, engine::CCLayerLoader);
