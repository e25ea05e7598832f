#pragma once
// A command layer whose "pressed:" selector only reads the sender's tag.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPopupCommand : public engine::CCLayer, public CCBSceneHandler {
public:
    CCBScenePartsPopupCommand() = default;
    ~CCBScenePartsPopupCommand() override = default;
    CREATE_FUNC(CCBScenePartsPopupCommand);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void pressed(engine::CCObject* sender, unsigned int controlEvent);
};

CCB_DECLARE_LOADER(CCBScenePartsPopupCommandLoader, CCBScenePartsPopupCommand, engine::CCLayerLoader);
