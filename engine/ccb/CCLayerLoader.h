#pragma once
// Loader kind of layers: the node properties and the layer's touch, accelerometer, mouse and keyboard switches (with or without "is").

#include "engine/ccb/CCNodeLoader.h"
#include "engine/core/CCLayer.h"

namespace engine {

class CCLayerLoader : public CCNodeLoaderFor<CCLayer, CCNodeLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCLayerLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
