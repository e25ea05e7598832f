#pragma once
// Touch areas and small parts: touch layer.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class TouchLayer : public engine::CCLayer {
public:
    TouchLayer() = default;
    ~TouchLayer() override = default;
    CREATE_FUNC(TouchLayer);
};

CCB_DECLARE_LOADER(TouchLayerLoader, TouchLayer, engine::CCLayerLoader);
