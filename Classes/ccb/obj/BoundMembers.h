#pragma once
// Null-safe writes to the members a widget binds from its scene file: a member the file lacks
// stays empty, and writing to it does nothing.

#include <string>

#include "engine/core/CCNode.h"
#include "engine/labels/CCLabelTTF.h"

namespace boundmembers {

inline void setText(engine::CCLabelTTF* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

inline void setShown(engine::CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

} // namespace boundmembers
