#pragma once
// Receives the taps and long taps on a quest-menu row's dial sprite. The defaults do nothing.

namespace engine {
class CCObject;
}

class SpriteQuestDialDelegate {
public:
    virtual ~SpriteQuestDialDelegate() = default;
    virtual void eventDialTouch(engine::CCObject* sender) { (void)sender; }
    virtual void eventDialLongTouch(engine::CCObject* sender) { (void)sender; }
};
