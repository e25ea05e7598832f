#pragma once
// Loader kind of sprites: the node properties, the displayed frame, flips, colour, opacity and blend function.

#include "engine/ccb/CCNodeLoader.h"
#include "engine/sprites/CCSprite.h"

namespace engine {

class CCSpriteLoader : public CCNodeLoaderFor<CCSprite, CCNodeLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCSpriteLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
