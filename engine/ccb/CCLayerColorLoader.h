#pragma once
// Loader kind of colour layers: the layer properties, colour, opacity and blend function.

#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

namespace engine {

class CCLayerColorLoader : public CCNodeLoaderFor<CCLayerColor, CCLayerLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCLayerColorLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
