#pragma once
// Touch areas and small parts: touch through sprite.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/sprites/CCSprite.h"

class CCBScenePartsTouchThroughSprite : public engine::CCSprite {
public:
    CCBScenePartsTouchThroughSprite() = default;
    ~CCBScenePartsTouchThroughSprite() override = default;
    CREATE_FUNC(CCBScenePartsTouchThroughSprite);
};

CCB_DECLARE_LOADER(CCBScenePartsTouchThroughSpriteLoader, CCBScenePartsTouchThroughSprite, engine::CCSpriteLoader);
