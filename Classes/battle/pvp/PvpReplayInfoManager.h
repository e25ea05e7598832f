#pragma once
// The record a PvP battle replay plays back: per round, the action records of both sides (as
// the battle managers wrote them), and the winner.

#include <vector>

#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpSingleton.h"

class KvHttpResponseData;
struct SavePvpTeamData;

namespace pvpreplaylog {

struct pvpreplayroundlog {
    pvpactionlog::pvppartyactioninfo party;
    int round = 0;
};

struct pvpreplayrealtimelog {
    std::vector<pvpreplayroundlog> rounds;  // in the order the rounds first appear
    std::vector<int> attackerList;          // rounds holding an attacker-side entry
    std::vector<int> defenderList;          // rounds holding a defender-side entry
    int winnerId = 0;                       // 1000000000: the battle reached its round limit
    bool win = false;                       // the winner is the local player
};

} // namespace pvpreplaylog

class PvpReplayInfoManager : public PvpSingleton<PvpReplayInfoManager> {
    friend class PvpSingleton<PvpReplayInfoManager>;

public:
    ~PvpReplayInfoManager() override;

    virtual pvpreplaylog::pvpreplayrealtimelog getPvpReplayRealTimeLog() const { return m_log; }
    virtual void setPvpReplayRealTimeLog(const pvpreplaylog::pvpreplayrealtimelog& log) { m_log = log; }
    virtual int getBattleId() const { return m_battleId; }
    virtual void setBattleId(int id) { m_battleId = id; }
    virtual int getBattleKindValue() const { return m_battleKindValue; }
    virtual void setBattleKindValue(int value) { m_battleKindValue = value; }
    virtual bool getIsAttackerSide() const { return m_attacker; }
    virtual void setIsAttackerSide(bool attacker) { m_attacker = attacker; }

    // Rebuilds the rounds from a "pvp/battle/getRecord" reply ("pvp_action_log", "winner_id").
    // A side without entries in a round acts by its AI: round 1 with the party's tactics,
    // later rounds with the tactics of the round before.
    void getBattleLogInfo(const KvHttpResponseData& reply, const SavePvpTeamData& attacker,
                          const SavePvpTeamData& defender);
    // Position of the first round record of that round; -1 when there is none.
    int getReplayRealTimeRoundLogIndex(int round) const;
    // The records of the round at that position (fresh records out of range).
    pvpactionlog::pvppartyactioninfo getRepalyPartyActionInfo(int position) const;
    int getWinnerId() const { return m_log.winnerId; }
    bool isWin() const { return m_log.win; }
    // The round is in the attacker's list (or the defender's).
    bool isExistUser(int value, bool attackerList) const;

private:
    PvpReplayInfoManager() = default;

    pvpreplaylog::pvpreplayrealtimelog m_log;
    int m_battleId = 0;
    int m_battleKindValue = 0;
    bool m_attacker = false;
};
