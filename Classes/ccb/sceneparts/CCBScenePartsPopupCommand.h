#pragma once
// Touch areas and small parts: popup command.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPopupCommand : public engine::CCLayer {
public:
    CCBScenePartsPopupCommand() = default;
    ~CCBScenePartsPopupCommand() override = default;
    CREATE_FUNC(CCBScenePartsPopupCommand);
};

CCB_DECLARE_LOADER(CCBScenePartsPopupCommandLoader, CCBScenePartsPopupCommand, engine::CCLayerLoader);
