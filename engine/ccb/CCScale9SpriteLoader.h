#pragma once
// Loader kind of nine-slice sprites: the node properties, the sprite frame, the four insets, the preferred size (which sets the size), colour, opacity and blend function.

#include "engine/ccb/CCNodeLoader.h"
#include "engine/extensions/CCScale9Sprite.h"

namespace engine {

class CCScale9SpriteLoader : public CCNodeLoaderFor<CCScale9Sprite, CCNodeLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCScale9SpriteLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
