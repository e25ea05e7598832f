#pragma once
// A button that opens the empty scene.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCBMemberVariableAssigner.h"
#include "engine/ccb/CCBSelectorResolver.h"
#include "engine/core/CCNode.h"

class CCBScenePartsToEmptyButton : public engine::CCNode,
                                   public engine::CCBMemberVariableAssigner,
                                   public engine::CCBSelectorResolver {
public:
    CCBScenePartsToEmptyButton() = default;
    ~CCBScenePartsToEmptyButton() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsToEmptyButton)

    bool onAssignCCBMemberVariable(engine::CCObject*, const char*, engine::CCNode*) override { return false; }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override
    {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void pressedToEmpty(engine::CCObject* sender, unsigned int controlEvent);
};

CCB_DECLARE_LOADER(CCBScenePartsToEmptyButtonLoader, CCBScenePartsToEmptyButton, engine::CCNodeLoader);
