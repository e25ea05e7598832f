#pragma once
// Scene-file widget: status down.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBStatusDown : public engine::CCLayer {
public:
    CCBStatusDown() = default;
    ~CCBStatusDown() override = default;
    CREATE_FUNC(CCBStatusDown);
};

CCB_DECLARE_LOADER(CCBStatusDownLoader, CCBStatusDown, engine::CCLayerLoader);
