#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"

int CCBScenePvpPartyEdit::m_nPvpPartyEditSlot = 0;

namespace {

SavePvpTeamData* localParties()
{
    static SavePvpTeamData parties[CCBScenePvpPartyEdit::kSlotCount];
    return parties;
}

bool validSlot(int slot) { return slot >= 0 && slot < CCBScenePvpPartyEdit::kSlotCount; }

} // namespace

bool CCBScenePvpPartyEdit::checkMemberByInventoryId(int inventoryId)
{
    if (!validSlot(m_nPvpPartyEditSlot)) {
        return false;
    }
    for (const savemonsterdata& member : localParties()[m_nPvpPartyEditSlot].members) {
        if (member.inventoryId == inventoryId) {
            return true;
        }
    }
    return false;
}

void CCBScenePvpPartyEdit::setEditMember(int place, int inventoryId)
{
    if (validSlot(m_nPvpPartyEditSlot) && place >= 0 && place < kMemberCount) {
        localParties()[m_nPvpPartyEditSlot].members[place].inventoryId = inventoryId;
    }
}

bool CCBScenePvpPartyEdit::getLocalPartyData(int slot, SavePvpTeamData& data)
{
    if (!validSlot(slot)) {
        return false;
    }
    data = localParties()[slot];
    return true;
}

void CCBScenePvpPartyEdit::setLocalPartyData(int slot, const SavePvpTeamData& data)
{
    if (validSlot(slot)) {
        localParties()[slot] = data;
    }
}
