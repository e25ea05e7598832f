#pragma once
// Node helpers shared by the battle scene's sources: a missing member is left alone.

#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"

namespace battle_nodes {

// The tag of the battle scene's log lines.
const char* const kLogTag = "battle";

inline void show(engine::CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

inline bool visible(engine::CCNode* node) { return node && node->isVisible(); }

inline void enable(engine::CCNode* node, bool on)
{
    if (auto* control = dynamic_cast<engine::CCControl*>(node)) {
        control->setEnabled(on);
    }
}

} // namespace battle_nodes
