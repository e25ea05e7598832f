#include "battle/pvp/PvpSetupManager.h"

#include "battle/BattleCharacter.h"
#include "battle/pvp/PvpActionInfoManager.h"

int PvpSetupManager::s_UsingInventoryIds[5][5] = {
    {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}};

void PvpSetupManager::parsePvpData(const picojson::object& pvpdata)
{
    static const char* const kMembers[5] = {"leader", "member1", "member2", "member3", "member4"};
    int row = 0;
    for (const auto& entry : pvpdata) {
        if (row == 5) {
            break;
        }
        if (entry.second.is<picojson::object>()) {
            const picojson::object& party = entry.second.get<picojson::object>();
            for (int column = 0; column < 5; ++column) {
                const auto it = party.find(kMembers[column]);
                if (it != party.end() && it->second.is<double>()) {
                    s_UsingInventoryIds[row][column] = static_cast<int>(it->second.get<double>());
                }
            }
        }
        ++row;
    }
}

bool PvpSetupManager::isPvpPartyMember(int inventoryId)
{
    for (const auto& row : s_UsingInventoryIds) {
        for (int id : row) {
            if (id == inventoryId) {
                return true;
            }
        }
    }
    return false;
}

int PvpSetupManager::getActionTypeInfo(const BattleCharacter* c) const
{
    PvpActionInfoManager* actions = PvpActionInfoManager::getInstance();
    const pvpactionlog::pvpcharacteractioninfo* record =
        actions && c ? actions->getActionInfo(actions->isAttackerSide(c), c->getPartyIndex()) : nullptr;
    return record ? record->actionType : 1;
}
