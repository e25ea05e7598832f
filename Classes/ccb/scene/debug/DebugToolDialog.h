#pragma once
// The dialog slot of the small developer tools: a new dialog replaces the slot's earlier one.

#include "ccb/dialog/DialogObj.h"
#include "ccb/dialog/DialogObjDelegate.h"

namespace debugtool {

// Closes and forgets the slot's dialog.
inline void dropDialog(DialogObj*& slot)
{
    if (!slot) {
        return;
    }
    slot->setDelegate(nullptr);
    slot->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(slot);
}

// Frame type 1, no open animation, at (160, 260), tag 1, added to the scene with the scene as
// its delegate; the caller adds the items and opens it.
template <class Scene>
DialogObj* newDialog(Scene* scene, DialogObj*& slot)
{
    dropDialog(slot);
    slot = DialogObj::dialogWithFrameNode(scene, 1, kDialogAnimeScale);
    slot->retain();
    slot->setDelegate(scene);
    slot->setPosition(engine::CCPoint(160.f, 260.f));
    slot->setTag(1);
    scene->addChild(slot);
    return slot;
}

} // namespace debugtool
