#pragma once
// The steps scenes take with a dialog kept in a slot of their own: whether it is open, closing
// it only when it is, and a fresh one framed in the scene in place of the slot's old one.

class DialogObj;
class DialogObjDelegate;
namespace engine {
class CCNode;
}

namespace dialog_slot {

bool isOpen(const DialogObj* dialog);
void closeDialog(DialogObj* dialog);
// The slot's old dialog forgotten and removed, then a new one (frame type 1, retained in the
// slot) at the centre of the 320 x 480 design, reporting to the delegate, added to the owner
// at z.
DialogObj* renew(DialogObj*& slot, engine::CCNode* owner, DialogObjDelegate* delegate, int z);

} // namespace dialog_slot
