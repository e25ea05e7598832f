#include "ccb/scene/CCBSceneParty.h"

#include "data/KvSaveDataManager.h"

namespace {

SavePartyData* localParties()
{
    static SavePartyData parties[CCBSceneParty::kSlotCount];
    return parties;
}

bool holds(const SavePartyData& party, int inventoryId)
{
    return party.leader == inventoryId || party.member1 == inventoryId || party.member2 == inventoryId ||
           party.member3 == inventoryId || party.member4 == inventoryId;
}

} // namespace

int CCBSceneParty::m_nSlot = 0;

bool CCBSceneParty::getLocalPartyData(int slot, SavePartyData* data)
{
    if (slot < 0 || slot >= kSlotCount || !data) {
        return false;
    }
    *data = localParties()[slot];
    return true;
}

void CCBSceneParty::setLocalPartyData(int slot, const SavePartyData& data)
{
    if (slot >= 0 && slot < kSlotCount) {
        localParties()[slot] = data;
    }
}

bool CCBSceneParty::checkMemberByInventoryId(int inventoryId)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SavePartyData party;
        if (save->getPartyDataFromSlotId(slot, &party) && holds(party, inventoryId)) {
            return true;
        }
    }
    return false;
}
