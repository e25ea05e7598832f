#pragma once
// Loader kind of gradient layers: the layer properties, start and end colours and opacities, the vector and the blend function.

#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

namespace engine {

class CCLayerGradientLoader : public CCNodeLoaderFor<CCLayerGradient, CCLayerLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCLayerGradientLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
