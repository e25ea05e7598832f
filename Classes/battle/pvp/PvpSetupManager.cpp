#include "battle/pvp/PvpSetupManager.h"

PvpSetupManager::PvpSetupManager()
{
    for (auto& party : m_members) {
        for (int& id : party) {
            id = -1;
        }
    }
}

bool PvpSetupManager::isPvpPartyMember(int inventoryId) const
{
    for (const auto& party : m_members) {
        for (int id : party) {
            if (id == inventoryId) {
                return true;
            }
        }
    }
    return false;
}

void PvpSetupManager::setPvpPartyMember(int party, int place, int inventoryId)
{
    if (party >= 0 && party < kPartyCount && place >= 0 && place < kMemberCount) {
        m_members[party][place] = inventoryId;
    }
}
