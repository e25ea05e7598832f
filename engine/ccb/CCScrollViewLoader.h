#pragma once
// Loader kind of scroll views: the node properties, the container (a scene file), the view size ("contentSize"), scale, direction, clipping and bouncing.

#include "engine/ccb/CCNodeLoader.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {

class CCScrollViewLoader : public CCNodeLoaderFor<CCScrollView, CCNodeLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCScrollViewLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
