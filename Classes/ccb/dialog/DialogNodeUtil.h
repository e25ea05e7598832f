#pragma once
// Small helpers of the dialog parts read from scene files.

#include "engine/base/CCArray.h"
#include "engine/core/CCNode.h"

// The first node below root (depth first, root excluded) that is a T; null when none is.
template <class T>
T* findFirstDescendant(engine::CCNode* root)
{
    engine::CCArray* children = root ? root->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (T* found = dynamic_cast<T*>(child)) {
            return found;
        }
        if (T* found = findFirstDescendant<T>(child)) {
            return found;
        }
    }
    return nullptr;
}

// Places a node so that the centre of the given size of it lies at the point, whatever its
// anchor.
inline void placeCentred(engine::CCNode* node, const engine::CCSize& size, const engine::CCPoint& centre)
{
    engine::CCPoint anchor = node->isIgnoreAnchorPointForPosition() ? engine::CCPointZero : node->getAnchorPoint();
    node->setPosition(
        engine::CCPoint(centre.x + (anchor.x - 0.5f) * size.width, centre.y + (anchor.y - 0.5f) * size.height));
}

// Moves a node (none: nothing) by the offset, as a screen moves its dialog's items after opening.
inline void moveDialogNodeBy(engine::CCNode* node, float dx, float dy)
{
    if (node) {
        node->setPosition(engine::CCPoint(node->getPositionX() + dx, node->getPositionY() + dy));
    }
}

namespace engine {
class CCControlButton;
class CCTouch;
}

// A control of a dialog part: ahead of the dialog's background, its presses (touch up
// inside) to the target's action.
void wireDialogControl(engine::CCControlButton* control, engine::CCObject* target, engine::SEL_CCControlHandler action);

// Whether the touch lies inside the node's own rectangle; false for no node.
bool isTouchInNode(const engine::CCNode* node, engine::CCTouch* touch);
