#pragma once
// Loader kind of menus: the layer properties.

#include "engine/ccb/CCLayerLoader.h"
#include "engine/menu/CCMenu.h"

namespace engine {

class CCMenuLoader : public CCNodeLoaderFor<CCMenu, CCLayerLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCMenuLoader, loader)
};

} // namespace engine
