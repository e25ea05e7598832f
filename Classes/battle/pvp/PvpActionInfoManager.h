#pragma once
// The log of the actions of a PvP battle's rounds.

#include "battle/pvp/PvpSingleton.h"

namespace pvpactionlog {

// One combatant's action in a round.
struct pvpcharacteractioninfo {
    int actorPartyIndex = -1;
    bool actorSide = false;  // on the attacker's side
    int targetPosition = -1;
    int targetPartyIndex = -1;
    bool targetSide = false;
    bool manual = true;
    int personalAI = 0;
    int actionType = 1;  // 1 attack, 2 defence, 3 skill
    int skillId = -1;
    int skillSlot = -1;
};

// The round's records: the attacker's five members by party index, then the defender's five.
struct pvppartyactioninfo {
    static constexpr int kCount = 10;
    pvpcharacteractioninfo info[kCount];
};

} // namespace pvpactionlog

class PvpActionInfoManager : public PvpSingleton<PvpActionInfoManager> {
    friend class PvpSingleton<PvpActionInfoManager>;

public:
    ~PvpActionInfoManager() override = default;

    pvpactionlog::pvppartyactioninfo& getTempPartyActionInfo() { return m_party; }
    void resetTempPartyActionInfo() { m_party = pvpactionlog::pvppartyactioninfo(); }

private:
    PvpActionInfoManager() = default;
    pvpactionlog::pvppartyactioninfo m_party;
};
