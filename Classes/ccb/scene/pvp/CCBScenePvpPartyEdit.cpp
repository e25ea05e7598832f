#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"

namespace {

int* editMembers()
{
    static int members[CCBScenePvpPartyEdit::kMemberCount] = {-1, -1, -1, -1, -1};
    return members;
}

} // namespace

bool CCBScenePvpPartyEdit::checkMemberByInventoryId(int inventoryId)
{
    for (int place = 0; place < kMemberCount; ++place) {
        if (editMembers()[place] == inventoryId) {
            return true;
        }
    }
    return false;
}

void CCBScenePvpPartyEdit::setEditMember(int place, int inventoryId)
{
    if (place >= 0 && place < kMemberCount) {
        editMembers()[place] = inventoryId;
    }
}
