#include "ccb/dialog/DialogSlot.h"

#include "ccb/dialog/DialogObj.h"

using namespace engine;

namespace dialog_slot {

bool isOpen(const DialogObj* dialog) { return dialog && dialog->isOpen(); }

void closeDialog(DialogObj* dialog)
{
    if (isOpen(dialog)) {
        dialog->close();
    }
}

DialogObj* renew(DialogObj*& slot, CCNode* owner, DialogObjDelegate* delegate, int z)
{
    if (slot) {
        slot->setDelegate(nullptr);
        slot->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(slot);
    }
    slot = DialogObj::dialogWithFrameNode(owner, 1);
    slot->retain();
    slot->setDelegate(delegate);
    slot->setPosition(CCPoint(160.f, 240.f));
    owner->addChild(slot, z);
    return slot;
}

} // namespace dialog_slot
