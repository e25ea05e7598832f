#pragma once
// The log a PvP battle sends to the server.

#include <vector>

#include <picojson.h>

#include "battle/pvp/PvpSingleton.h"

namespace pvpcslog {

// One target of one action.
struct damageinfo {
    bool targetAttackerSide = false;
    int targetPartyIndex = -1;  // a record without a target is never written
    bool critical = false;
    bool death = false;
    std::vector<int> addedConditions;    // process types the hit gave
    std::vector<int> removedConditions;  // process types the hit took away
    int hpDamage = 0;
    int mpDamage = 0;
    int result = 0;
    int combination = 0;
};

// One action.
struct pvpcslog {
    int tactic = 5;
    int actionType = 1;  // 0: forced by a condition
    int actionCount = 0;
    bool conditionCaused = false;
    bool actorAttackerSide = false;
    int actorPartyIndex = -1;  // an entry without an actor is never written
    int skillSlot = 0;
    bool sealed = false;
    bool usable = false;
    int selfDamage = 0;
    int usedMp = 0;
    std::vector<damageinfo> damages;
    std::vector<int> endedConditions;
    int healedHp = 0;
    int healedMp = 0;
    int poisonDamage = 0;
};

struct pvproundcslog {
    int round = 0;
    std::vector<pvpcslog> logs;
};

} // namespace pvpcslog

class PvpCSLogManager : public PvpSingleton<PvpCSLogManager> {
    friend class PvpSingleton<PvpCSLogManager>;

public:
    ~PvpCSLogManager() override;

    // The log the battle engine writes to: the singleton during a PvP battle, else null.
    static PvpCSLogManager* battleLog();
    // A damage record for the target, appended to the action being recorded.
    void addDamage(bool targetAttackerSide, int targetPartyIndex, int combination);

    virtual std::vector<pvpcslog::pvpcslog> getPvpCSLogList() const { return m_list; }
    virtual void setPvpCSLogList(const std::vector<pvpcslog::pvpcslog>& list) { m_list = list; }
    virtual int getBattleId() const { return m_battleId; }
    virtual void setBattleId(int id) { m_battleId = id; }
    virtual int getBattleKindValue() const { return m_battleKindValue; }
    virtual void setBattleKindValue(int value) { m_battleKindValue = value; }
    virtual bool getIsAttackerSide() const { return m_attacker; }
    virtual void setIsAttackerSide(bool attacker) { m_attacker = attacker; }

    // The action being recorded.
    pvpcslog::pvpcslog& getCSLog() { return m_current; }
    // The last damage record of the action being recorded; null when it has none.
    pvpcslog::damageinfo* lastDamage() { return m_current.damages.empty() ? nullptr : &m_current.damages.back(); }
    void initCSLog() { m_current = pvpcslog::pvpcslog(); }
    // Closes the action being recorded into the round's list.
    void addCSLogList() { m_list.push_back(m_current); }
    // Keeps the round's list under its number, then starts the next round afresh.
    void addRoundCSLogList(int round)
    {
        m_rounds.push_back({round, m_list});
        m_list.clear();
        initCSLog();
    }
    const std::vector<pvpcslog::pvproundcslog>& getRoundCSLogList() const { return m_rounds; }
    // The round's list kept under the round when it holds an action, else dropped; the next
    // round starts afresh.
    void keepRound(int round);
    // The round after the last one kept, or the fallback when none is.
    int nextRound(int fallback) const { return m_rounds.empty() ? fallback : m_rounds.back().round + 1; }

    // The round list's entries as "csi".
    void createCSLogJsonObject(picojson::object& body) const;
    // The i-th round as "rcsi" {"csi", "r"}; nothing for an index out of range.
    void createRoundCSLogJsonObject(picojson::object& body, int index) const;
    // Every round as "rcs_list", with "bid" and "bkind": the check log's request body.
    void createAllRoundCSLogJsonObject(picojson::object& body) const;
    // The packed "v" of an entry and of a damage record (32-bit, wrapping).
    static int packAction(const pvpcslog::pvpcslog& entry);
    static int packDamage(const pvpcslog::damageinfo& damage);
    // Everything sent: the rounds, the round's list and the current action.
    void clearAll()
    {
        m_rounds.clear();
        m_list.clear();
        initCSLog();
    }

private:
    PvpCSLogManager() = default;

    pvpcslog::pvpcslog m_current;
    std::vector<pvpcslog::pvpcslog> m_list;
    std::vector<pvpcslog::pvproundcslog> m_rounds;
    int m_battleId = 0;
    int m_battleKindValue = 0;
    bool m_attacker = true;
};
