#include "battle/pvp/PvpReplayInfoManager.h"

#include <algorithm>

#include "common/JsonRead.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/SavePvpTeamData.h"

using pvpactionlog::pvpcharacteractioninfo;
using pvpactionlog::pvppartyactioninfo;

namespace {

constexpr int kSide = pvppartyactioninfo::kSideSize;

void addOnce(std::vector<int>& list, int round)
{
    if (std::find(list.begin(), list.end(), round) == list.end()) {
        list.push_back(round);
    }
}

} // namespace

PvpReplayInfoManager::~PvpReplayInfoManager() = default;

bool PvpReplayInfoManager::isExistUser(int value, bool attackerList) const
{
    const std::vector<int>& list = attackerList ? m_log.attackerList : m_log.defenderList;
    return std::find(list.begin(), list.end(), value) != list.end();
}

int PvpReplayInfoManager::getReplayRealTimeRoundLogIndex(int round) const
{
    for (size_t i = 0; i < m_log.rounds.size(); ++i) {
        if (m_log.rounds[i].round == round) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

pvppartyactioninfo PvpReplayInfoManager::getRepalyPartyActionInfo(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_log.rounds.size())) {
        return pvppartyactioninfo();
    }
    return m_log.rounds[static_cast<size_t>(position)].party;
}

void PvpReplayInfoManager::getBattleLogInfo(const KvHttpResponseData& reply, const SavePvpTeamData& attacker,
                                            const SavePvpTeamData& defender)
{
    m_log.rounds.clear();
    picojson::array entries;
    reply.getArrayObject(entries, "pvp_action_log");
    for (const picojson::value& entry : entries) {
        if (!entry.is<picojson::object>()) {
            continue;
        }
        const picojson::object& o = entry.get<picojson::object>();
        const int r = JsonRead::num(o, "round");
        for (const picojson::value& action : JsonRead::array(o, "action")) {
            pvpcharacteractioninfo record = PvpActionInfoManager::setCharacterActionInfo_(action);
            if (record.actorPartyIndex < 0 || record.actorPartyIndex >= kSide) {
                continue;  // no actor (an index out of range is no member either)
            }
            int position = getReplayRealTimeRoundLogIndex(r);
            if (position < 0) {
                pvpreplaylog::pvpreplayroundlog opened;
                for (int i = 0; i < kSide; ++i) {
                    opened.party.members[i].manual = false;
                    opened.party.members[i].personalAI = attacker.strategy(i);
                    opened.party.members[kSide + i].manual = false;
                    opened.party.members[kSide + i].personalAI = defender.strategy(i);
                }
                opened.round = r;
                m_log.rounds.push_back(opened);
                position = static_cast<int>(m_log.rounds.size()) - 1;
            }
            m_log.rounds[static_cast<size_t>(position)]
                .party.members[(record.actorAttackerSide ? 0 : kSide) + record.actorPartyIndex] = record;
            addOnce(record.actorAttackerSide ? m_log.attackerList : m_log.defenderList, r);
        }
    }
    // A side without entries in a round keeps the tactics of the round before.
    for (int n = static_cast<int>(m_log.rounds.size()); n >= 2; --n) {
        const int i = getReplayRealTimeRoundLogIndex(n);
        const int k = getReplayRealTimeRoundLogIndex(n - 1);
        if (i < 0 || k < 0) {
            continue;
        }
        pvppartyactioninfo& now = m_log.rounds[static_cast<size_t>(i)].party;
        const pvppartyactioninfo& before = m_log.rounds[static_cast<size_t>(k)].party;
        for (int side = 0; side < 2; ++side) {
            if (isExistUser(n, side == 0)) {
                continue;
            }
            for (int m = 0; m < kSide; ++m) {
                now.members[side * kSide + m].personalAI = before.members[side * kSide + m].personalAI;
            }
        }
    }
    m_log.winnerId = reply.getIntegerObject("winner_id");
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    m_log.win = player.usrId == m_log.winnerId;
}
