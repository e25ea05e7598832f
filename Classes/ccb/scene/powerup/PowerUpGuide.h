#pragma once
// What the power-up screens' first-power-up guide shares: the support message part and the
// guide cursor on a node or on one of a grid's icons.

#include <functional>

#include "engine/base/CCGeometry.h"

namespace engine {
class CCArray;
class CCNode;
}
class CCBScenePartsSupportMessage;

namespace powerup_guide {

// The support message part read from its file, at half the window width and that height,
// anchored at its corner and added to the scene; null when the file has none.
CCBScenePartsSupportMessage* createSupportMessage(engine::CCNode* scene, float y);
// A guide cursor under the tag (none added twice): its frame of that size at the node's
// centre, its arrow at the point, turned by the rotation.
void addCursor(engine::CCNode* node, int tag, const engine::CCSize& frame, const engine::CCPoint& arrow,
               float rotation);
// Of the grid's icons, the one at cursorAt is shown and handed to the cursor's maker, the one
// at shownAt is shown and darkened and the others are darkened.
void markGuideIcons(engine::CCArray* icons, int cursorAt, int shownAt,
                    const std::function<void(engine::CCNode*)>& addCursorTo);

} // namespace powerup_guide
