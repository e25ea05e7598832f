#pragma once
// Scene-file widget: status up.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBStatusUp : public engine::CCLayer {
public:
    CCBStatusUp() = default;
    ~CCBStatusUp() override = default;
    CREATE_FUNC(CCBStatusUp);
};

CCB_DECLARE_LOADER(CCBStatusUpLoader, CCBStatusUp, engine::CCLayerLoader);
