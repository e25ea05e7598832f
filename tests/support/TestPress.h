#pragma once
// Presses on-screen buttons the way a finger would: a touch down and up at the node's centre,
// through the touch dispatcher, so priorities, claims and swallowing all apply.

#include "engine/engine.h"

namespace testing_support {

// The centre of the node's rectangle in world (GL) coordinates.
engine::CCPoint worldCentre(engine::CCNode* node);
// Touch down and up at the node's centre (a menu item, a control button, any node).
void press(engine::CCNode* node, int touchId = 1);
// The first menu item under root (depth first) whose selector is the given one; null if none.
engine::CCMenuItem* findMenuItem(engine::CCNode* root, engine::SEL_MenuHandler selector);

// A swallowing targeted delegate at the given priority that claims every touch and counts the
// touches that reach it; it leaves the dispatcher with the object.
class TouchCatcher {
public:
    explicit TouchCatcher(int priority);
    ~TouchCatcher();
    TouchCatcher(const TouchCatcher&) = delete;
    TouchCatcher& operator=(const TouchCatcher&) = delete;
    int claims() const;

private:
    class Layer;
    Layer* m_layer;
};

} // namespace testing_support
