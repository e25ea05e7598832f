#pragma once
// Scene-file widget: thumbnail sprite.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/sprites/CCSprite.h"

class ThumbnailSprite : public engine::CCSprite {
public:
    ThumbnailSprite() = default;
    ~ThumbnailSprite() override = default;
    CREATE_FUNC(ThumbnailSprite);

    // Runs the sprite initialisation and reports success whatever it answers.
    bool init() override
    {
        engine::CCSprite::init();
        return true;
    }
};

CCB_DECLARE_LOADER(ThumbnailSpriteLoader, ThumbnailSprite, engine::CCSpriteLoader);
