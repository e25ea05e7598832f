#pragma once
// A finger through the touch dispatcher, for scenes whose icons and lists both hear it.

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/CCNode.h"
#include "engine/core/CCTouchInput.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/menu/CCMenuItem.h"
#include "shell/driver/NamedPress.h"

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

// The pressable node a finger landing at the point takes (the control it highlights or the menu
// item it selects), or null; the touch is then cancelled, so nothing fires.
inline engine::CCNode* takerAt(const engine::CCPoint& at)
{
    engine::TouchInput::began(1, at);
    engine::CCNode* taker = nullptr;
    for (engine::CCNode* node : shell::pressableNodes()) {
        auto* control = dynamic_cast<engine::CCControl*>(node);
        auto* item = dynamic_cast<engine::CCMenuItem*>(node);
        if ((control && control->isHighlighted()) || (item && item->isSelected())) {
            taker = node;
        }
    }
    engine::TouchInput::cancelled(1, at);
    return taker;
}

// Scrolls the list so the node's centre comes as near the middle of its window as the list
// goes; whether the window then shows that centre.
inline bool scrollIntoWindow(engine::CCScrollView* list, engine::CCNode* node)
{
    const engine::CCRect window = list->getViewRect();
    const engine::CCPoint at = centreOf(node);
    const engine::CCPoint wanted = list->getContentOffset() +
                                   engine::CCPoint(window.getMidX() - at.x, window.getMidY() - at.y);
    const engine::CCPoint low = list->minContainerOffset();
    const engine::CCPoint high = list->maxContainerOffset();
    list->setContentOffset(engine::CCPoint(std::clamp(wanted.x, std::min(low.x, high.x), std::max(low.x, high.x)),
                                           std::clamp(wanted.y, std::min(low.y, high.y), std::max(low.y, high.y))));
    return window.containsPoint(centreOf(node));
}

// Fingers over the whole node (a 5 x 5 grid from just inside one corner to just inside the
// other): the node they reach, or the first other node (null for none) one of them reaches instead.
inline engine::CCNode* takerAllOver(engine::CCNode* node)
{
    const engine::CCSize size = node->getContentSize();
    const float in = 1.f;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            const engine::CCPoint p(in + (size.width - 2 * in) * i / 4, in + (size.height - 2 * in) * j / 4);
            engine::CCNode* taker = takerAt(node->convertToWorldSpace(p));
            if (taker != node) {
                return taker;
            }
        }
    }
    return node;
}

// Each pressable node in the list with the node fingers all over it reach (takerAllOver) once the
// list has scrolled it into its window (null for a node the window never shows).
inline std::vector<std::pair<engine::CCNode*, engine::CCNode*>> tapsOnEachListControl(engine::CCScrollView* list)
{
    std::vector<std::pair<engine::CCNode*, engine::CCNode*>> taps;
    for (engine::CCNode* node : shell::pressableNodes()) {
        bool inList = false;
        for (engine::CCNode* n = node; n && !inList; n = n->getParent()) {
            inList = n == list;
        }
        if (inList) {
            taps.emplace_back(node, scrollIntoWindow(list, node) ? takerAllOver(node) : nullptr);
        }
    }
    return taps;
}

} // namespace ccb_test
