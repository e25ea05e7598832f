#pragma once
// A finger through the touch dispatcher, for scenes whose icons and lists both hear it.

#include "engine/core/CCNode.h"
#include "engine/core/CCTouchInput.h"

namespace ccb_test {

inline engine::CCPoint centreOf(engine::CCNode* node)
{
    const engine::CCSize size = node->getContentSize();
    return node->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
}

// Down on the node's centre, moved up by `drag` points (not moved when 0) and lifted there.
inline void fingerOn(engine::CCNode* node, float drag)
{
    const engine::CCPoint at = centreOf(node);
    const engine::CCPoint end(at.x, at.y + drag);
    engine::TouchInput::began(1, at);
    if (drag != 0.f) {
        engine::TouchInput::moved(1, end);
    }
    engine::TouchInput::ended(1, end);
}

// Down on the node's centre and held still while `hold` runs (the test's ticks), then lifted.
template <typename Hold>
void fingerHeld(engine::CCNode* node, Hold hold)
{
    const engine::CCPoint at = centreOf(node);
    engine::TouchInput::began(1, at);
    hold();
    engine::TouchInput::ended(1, at);
}

} // namespace ccb_test
