#pragma once
// Small null-safe setters the step-up screens share for their bound labels, nodes and buttons.

#include <cstdio>
#include <string>

#include "engine/core/CCNode.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

namespace stepup_widgets {

// The number written with a literal format ("%d", "%dG", "+ %d").
inline std::string printed(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

inline void setText(engine::CCLabelBMFont* label, const std::string& text)
{
    if (label) {
        label->setString(text.c_str());
    }
}

inline void show(engine::CCNode* node, bool visible)
{
    if (node) {
        node->setVisible(visible);
    }
}

inline void enable(engine::CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
    }
}

} // namespace stepup_widgets
