#pragma once
// What a sprite button tells its owner about the touches on it. The defaults do nothing.

namespace engine {
class CCObject;
class CCTouch;
}

class SpriteButtonDelegate {
public:
    virtual ~SpriteButtonDelegate() = default;
    virtual void eventTouchBegan(engine::CCObject* sender, engine::CCTouch* touch)
    {
        (void)sender;
        (void)touch;
    }
    virtual void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch)
    {
        (void)sender;
        (void)touch;
    }
    virtual void eventTouchMoved(engine::CCObject* sender, engine::CCTouch* touch)
    {
        (void)sender;
        (void)touch;
    }
    virtual void eventLongTimeTouch(engine::CCObject* sender) { (void)sender; }
};
