#pragma once
// Loader kind of menu items: the node properties, the selector ("block") and "isEnabled".

#include "engine/ccb/CCNodeLoader.h"
#include "engine/menu/CCMenuItem.h"

namespace engine {

class CCMenuItemLoader : public CCNodeLoaderFor<CCMenuItem, CCNodeLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCMenuItemLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
