#pragma once
// A receiver of touches on a combatant or on a monster's figure.

namespace engine {
class CCNode;
}

class CharacterTouchDelegate {
public:
    virtual ~CharacterTouchDelegate() = default;
    // The combatant when its figure forwarded the touch, else the figure itself.
    virtual void characterTouchEnded(engine::CCNode* character) = 0;
};
