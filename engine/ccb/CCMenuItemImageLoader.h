#pragma once
// Loader kind of image menu items: the menu item properties and the normal, selected and disabled frames.

#include "engine/ccb/CCMenuItemLoader.h"
#include "engine/menu/CCMenuItem.h"

namespace engine {

class CCMenuItemImageLoader : public CCNodeLoaderFor<CCMenuItemImage, CCMenuItemLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCMenuItemImageLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
