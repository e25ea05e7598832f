#include "battle/pvp/PvpSetupManager.h"

#include "battle/BattleCharacter.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "common/JsonRead.h"

#include <string>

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
                    s_UsingInventoryIds[row][column] = JsonRead::toInt(&it->second);
                }
            }
        }
        ++row;
    }
}

void PvpSetupManager::setPlayerTeamArrayData(const picojson::object& response)
{
    static const char* const kMembers[5] = {"leader", "member1", "member2", "member3", "member4"};
    const auto info = response.find("pvp_party_info");
    if (info == response.end() || !info->second.is<picojson::object>()) {
        return;
    }
    auto intAt = [](const picojson::object& o, const std::string& key, int fallback) {
        const auto it = o.find(key);
        return it != o.end() && it->second.is<double>() ? JsonRead::toInt(&it->second) : fallback;
    };
    int row = 0;
    for (const auto& entry : info->second.get<picojson::object>()) {
        if (row == 5) {
            break;
        }
        if (entry.second.is<picojson::object>()) {
            const picojson::object& party = entry.second.get<picojson::object>();
            for (int column = 0; column < 5; ++column) {
                PartyPlace& place = m_playerTeams[row][column];
                place.inventoryId = intAt(party, kMembers[column], -1);
                place.strategy = intAt(party, "strategy" + std::to_string(column), 0);
                place.unusedSkill = intAt(party, "unusedskill" + std::to_string(column), 0);
                s_UsingInventoryIds[row][column] = place.inventoryId;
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

void PvpSetupManager::updatePvpTeamDataArrayWithTransmigration(int newId, int oldId)
{
    for (auto& row : s_UsingInventoryIds) {
        for (int& id : row) {
            if (id == oldId) {
                id = newId;
            }
        }
    }
}

int PvpSetupManager::getActionTypeInfo(const BattleCharacter* c) const
{
    PvpActionInfoManager* actions = PvpActionInfoManager::getInstance();
    const pvpactionlog::pvpcharacteractioninfo* record =
        actions && c ? actions->getActionInfo(actions->isAttackerSide(c), c->getPartyIndex()) : nullptr;
    return record ? record->actionType : 1;
}
