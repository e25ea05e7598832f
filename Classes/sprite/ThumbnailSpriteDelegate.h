#pragma once
// Receives the taps and long taps on thumbnail sprites.

namespace engine {
class CCTouch;
}
class ThumbnailSprite;

class ThumbnailSpriteDelegate {
public:
    virtual ~ThumbnailSpriteDelegate() = default;
    virtual void thumbnailTapEvent(ThumbnailSprite* sender, engine::CCTouch* touch) = 0;
    virtual void thumbnailLongTapEvent(ThumbnailSprite* sender, engine::CCTouch* touch) = 0;
};
