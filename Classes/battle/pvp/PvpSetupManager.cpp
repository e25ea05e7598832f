#include "battle/pvp/PvpSetupManager.h"

#include <algorithm>
#include <climits>
#include <string>

#include "battle/BattleCharacter.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"

namespace {

const char* const kMemberKeys[5] = {"leader", "member1", "member2", "member3", "member4"};
constexpr int kPartyCount = 5;
constexpr int kMemberCount = 5;
constexpr int64_t kRecordListLifetime = 3600;

} // namespace

PvpSetupManager::~PvpSetupManager() = default;

int PvpSetupManager::s_UsingInventoryIds[5][5] = {
    {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}};

// ---- Parties and user info ----

void PvpSetupManager::setPlayerTeamArrayData(const SavePvpTeamData* parties, int count, int slot)
{
    count = std::min(count, kPartyCount);
    for (int i = 0; i < count; ++i) {
        const SavePvpTeamData& saved = parties[i];
        for (int j = 0; j < kMemberCount; ++j) {
            const int id = saved.members[j].inventoryId;
            setMonsterDataToTeamArray_(i, j, id, saved.strategy(j), saved.unusedSkill[j]);
            s_UsingInventoryIds[i][j] = id;
        }
    }
    partySlot = slot;
}

void PvpSetupManager::setPlayerTeamArrayData(const picojson::object& response)
{
    const picojson::object& info = JsonRead::object(response, "pvp_party_info");
    int row = 0;
    for (const auto& entry : info) {
        if (row == kPartyCount) {
            break;
        }
        if (entry.second.is<picojson::object>()) {
            const picojson::object& party = entry.second.get<picojson::object>();
            for (int column = 0; column < kMemberCount; ++column) {
                const picojson::value* id = JsonRead::get(party, kMemberKeys[column]);
                const int inventoryId = id && id->is<double>() ? JsonRead::toInt(id) : -1;
                const std::string index = std::to_string(column);
                setMonsterDataToTeamArray_(row, column, inventoryId, JsonRead::num(party, "strategy" + index),
                                           JsonRead::num(party, "unusedskill" + index));
                s_UsingInventoryIds[row][column] = inventoryId;
            }
        }
        ++row;
    }
}

void PvpSetupManager::setMonsterDataToTeamArray_(int party, int member, double inventoryId, int strategy,
                                                 int unusedSkill)
{
    if (party < 0 || party >= kPartyCount || member < 0 || member >= kMemberCount) {
        return;
    }
    SavePvpTeamData& team = playerParties[party];
    savemonsterdata& record = team.members[member];
    record.init();
    if (inventoryId >= 0) {
        const int id = static_cast<int>(std::min(inventoryId, static_cast<double>(INT_MAX)));
        KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(id, &record, false);
    }
    team.setStrategy(member, strategy);
    team.unusedSkill[member] = unusedSkill;
}

void PvpSetupManager::setMonsterData(const savemonsterdata& record, int member, int party)
{
    if (party >= 0 && party < kPartyCount && member >= 0 && member < kMemberCount) {
        playerParties[party].members[member] = record;
    }
}

int PvpSetupManager::getMonsterAI(int member, int party) const
{
    return party >= 0 && party < kPartyCount ? playerParties[party].strategy(member) : 5;
}

void PvpSetupManager::setMonsterAI(int strategy, int member, int party)
{
    if (party >= 0 && party < kPartyCount) {
        playerParties[party].setStrategy(member, strategy);
    }
}

void PvpSetupManager::setPlayerDataInfo_(SavePlayerData* out, bool attacker)
{
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(out);
    pvpbattledata::pvpbattleuserinfo& info = attacker ? attackerUserInfo : defenderUserInfo;
    info.userId = out->usrId;
    info.name = out->name;
    info.rank = out->rank;
}

void PvpSetupManager::setPlayerTeamData(int slot)
{
    if (slot < 0 || slot >= kPartyCount) {
        return;
    }
    SavePlayerData player;
    setPlayerDataInfo_(&player, m_IsAttackerSide);
    (m_IsAttackerSide ? attackerTeam : defenderTeam) = playerParties[slot];
}

void PvpSetupManager::updateRivalInfo(int leaderSid, int leaderLevel)
{
    defenderUserInfo.leaderSid = leaderSid;
    defenderUserInfo.leaderLevel = leaderLevel;
}

void PvpSetupManager::setRivalLeaderInfo(int userId)
{
    for (const pvpbattledata::pvpbattleuserinfo& rival : rivalList) {
        if (rival.userId == userId) {
            defenderUserInfo.leaderLevel = rival.leaderLevel;
            defenderUserInfo.leaderSid = rival.leaderSid;
            defenderUserInfo.userId = rival.userId;
            defenderUserInfo.isCpu = rival.isCpu != 0 ? 1 : 0;
        }
    }
}

bool PvpSetupManager::initializeBattleCharacter(BattleCharacter* c, int slot, bool ownSide, bool option)
{
    if (slot < 0 || slot >= kMemberCount) {
        return false;
    }
    const SavePvpTeamData& team = ownTeam(ownSide);
    const savemonsterdata& member = team.members[slot];
    if (member.serialid == 0) {
        c->initialize();
        return false;
    }
    c->setPartyIndex(slot);
    c->initializePvp(member, ownSide, team.strategy(slot), team.unusedSkill[slot], option);
    return true;
}

bool PvpSetupManager::checkPartyStatus_(int slot) const
{
    if (slot < 0 || slot >= kPartyCount) {
        return false;
    }
    const SavePvpTeamData& party = playerParties[slot];
    if (party.members[0].inventoryId == -1) {
        return false;
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    int numbers[kMemberCount];
    for (int i = 0; i < kMemberCount; ++i) {
        numbers[i] = master->getMonsterDataRawNo(save->getSerialIdFromInventoryId(party.members[i].inventoryId));
    }
    for (int i = 0; i < kMemberCount; ++i) {
        for (int j = i + 1; j < kMemberCount; ++j) {
            if (numbers[i] != 0 && numbers[i] == numbers[j]) {
                return false;
            }
        }
    }
    return true;
}

int PvpSetupManager::checkPartyStatus() const
{
    int valid = 0;
    for (int slot = 0; slot < kPartyCount; ++slot) {
        valid += checkPartyStatus_(slot) ? 1 : 0;
    }
    return valid == kPartyCount ? 0 : valid > 0 ? 1 : 2;
}

bool PvpSetupManager::isAllEmptyParty() const
{
    return std::all_of(std::begin(playerParties), std::end(playerParties),
                       [](const SavePvpTeamData& party) { return party.members[0].inventoryId == -1; });
}

bool PvpSetupManager::isRivalTeamInvalid() const { return defenderTeam.members[0].serialid == 0; }

void PvpSetupManager::initRules()
{
    setTimerCounter(30.0f);
    setLevelSyncFlag(0);
    setBlockDupulicateMonster(false);
    setBlockNonFriend(false);
    setTwiceHPFlag(false);
}

// ---- The static table ----

void PvpSetupManager::parsePvpData(const picojson::object& pvpdata)
{
    int row = 0;
    for (const auto& entry : pvpdata) {
        if (row == kPartyCount) {
            break;
        }
        if (entry.second.is<picojson::object>()) {
            const picojson::object& party = entry.second.get<picojson::object>();
            for (int column = 0; column < kMemberCount; ++column) {
                // A member the reply leaves out, or not a number, is an empty cell: inventory id 0
                // is a monster of its own.
                const picojson::value* id = JsonRead::get(party, kMemberKeys[column]);
                s_UsingInventoryIds[row][column] = id && id->is<double>() ? JsonRead::toInt(id) : -1;
            }
        }
        ++row;
    }
}

bool PvpSetupManager::isPvpPartyMember(int inventoryId)
{
    for (const auto& row : s_UsingInventoryIds) {
        if (std::find(std::begin(row), std::end(row), inventoryId) != std::end(row)) {
            return true;
        }
    }
    return false;
}

void PvpSetupManager::updatePvpTeamDataArrayWithTransmigration(int newId, int oldId)
{
    for (auto& row : s_UsingInventoryIds) {
        std::replace(std::begin(row), std::end(row), oldId, newId);
    }
}

// ---- Time ----

void PvpSetupManager::updateServerTime() { serverTime = KvCommon::getServerClock(); }

void PvpSetupManager::updateGetRecordTime() { recordListTime = KvCommon::getServerClock(); }

bool PvpSetupManager::isCheckReloadRecordList() const
{
    return recordListTime == 0 || KvCommon::getServerClock() - recordListTime > kRecordListLifetime;
}

bool PvpSetupManager::namesRival(const picojson::object& message, const std::string& key) const
{
    int64_t id = 0;
    return JsonRead::integer(message, key, 1, INT_MAX, id) && id == getRivalUserId();
}
