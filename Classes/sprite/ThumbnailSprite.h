#pragma once
// Scene-file widget: thumbnail sprite.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCSpriteLoader.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/ThumbnailSpriteDelegate.h"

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

    // Not retained.
    void setDelegate(ThumbnailSpriteDelegate* delegate) { m_delegate = delegate; }
    ThumbnailSpriteDelegate* getDelegate() const { return m_delegate; }

private:
    ThumbnailSpriteDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(ThumbnailSpriteLoader, ThumbnailSprite, engine::CCSpriteLoader);
