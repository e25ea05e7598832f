#pragma once
// The button lists of the developer tools: a scroll view sized to its rows, its top shown
// first, clipped to its view rectangle.

#include "engine/extensions/CCScrollView.h"

namespace debugtool {

// Sets the view and content sizes and the starting offset (0, view height - content height x 0.5).
void sizeList(engine::CCScrollView* view, const engine::CCSize& viewSize, float contentHeight);

// Moves the view under a clipping node whose stencil is a filled rectangle of the view size at
// the view's position; a view already clipped stays as it is.
void clipToView(engine::CCScrollView* view, const engine::CCSize& viewSize);

// The home page built by the scene manager, replacing the running scene through a 0.5 s fade.
void openHomePage();

} // namespace debugtool
