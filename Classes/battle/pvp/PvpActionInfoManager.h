#pragma once
// The log of the actions of a PvP battle's rounds.

#include <vector>

#include <picojson.h>

#include "battle/pvp/PvpSingleton.h"

class BattleCharacter;

namespace pvpactionlog {

// One combatant's action in a round.
struct pvpcharacteractioninfo {
    int actorPartyIndex = -1;
    bool actorAttackerSide = false;
    int targetPosition = -1;  // in the recording device's action order; -1 none
    int targetPartyIndex = -1;
    bool targetAttackerSide = false;
    bool manual = true;  // false: chosen by the AI
    int personalAI = 0;
    int actionType = 1;
    int skillId = -1;
    int skillSlot = -1;
};

// The attacker's five members by party index, then the defender's five.
struct pvppartyactioninfo {
    static constexpr int kSideSize = 5;
    pvpcharacteractioninfo members[2 * kSideSize];
};

struct pvproundactioninfo {
    pvppartyactioninfo party;
    int round = 0;
    int battleId = 0;
    int battleKindValue = 0;
};

} // namespace pvpactionlog

class PvpActionInfoManager : public PvpSingleton<PvpActionInfoManager> {
    friend class PvpSingleton<PvpActionInfoManager>;

public:
    ~PvpActionInfoManager() override;

    virtual int getBattleId() const { return m_battleId; }
    virtual void setBattleId(int id) { m_battleId = id; }
    virtual int getBattleKindValue() const { return m_battleKindValue; }
    virtual void setBattleKindValue(int value) { m_battleKindValue = value; }
    virtual bool getIsAttackerSide() const { return m_attacker; }
    virtual void setIsAttackerSide(bool attacker) { m_attacker = attacker; }

    // The working record takes the actor (none: no actor, an attack without skill).
    void updateTempActorCharaInfo(const BattleCharacter* actor);
    // Action type; the skill only for a skill action.
    void updateTempActionInfo(int action, int skillId, int skillSlot);
    // The target (none: no target); then the working record becomes the actor's record.
    void updateTempTargetCharaInfo(const BattleCharacter* target, int position);
    void resetTempActionInfo() { m_temp = pvpactionlog::pvpcharacteractioninfo(); }
    void resetTempPartyActionInfo() { m_party = pvpactionlog::pvppartyactioninfo(); }
    // Keeps a copy of the round's records in the history.
    void addTempPartyActionInfo(int round);
    void resetTempRoundPartyActionInfo() { m_rounds.clear(); }
    // The rival's records of a round ("pvp_actioninfo_list"): element i to the other side's
    // party index i; only the objects present are read, five at most.
    void mergePartyActionInfo(const picojson::array& list);

    // The own side's five records as "pvp_actioninfo_list".
    void createRTBActionInfoJsonObject(picojson::object& body) const;
    // The same with the round, battle id and battle kind value: the round's action log body.
    void createRTBActionInfoJsonObject(picojson::object& body, int round) const;
    // Every round of the history as "pvp_roundactioninfo_list", each with its ten records
    // attacker and defender alternating by party index.
    void createManualWholeActionInfoJsonObject(picojson::object& body) const;

    // A record as "av", "tv" and, for a skill, "si" and "sv".
    static picojson::object createCharacterActionInfoObject_(const pvpactionlog::pvpcharacteractioninfo& record);
    // The record a JSON object describes; fields it does not carry are as a fresh record has them.
    static pvpactionlog::pvpcharacteractioninfo setCharacterActionInfo_(const picojson::value& json);

    const pvpactionlog::pvpcharacteractioninfo& getTempActionInfo() const { return m_temp; }
    const pvpactionlog::pvppartyactioninfo& getPartyActionInfo() const { return m_party; }
    // The round's records so far, as the target list reads them.
    pvpactionlog::pvppartyactioninfo& getTempPartyActionInfo() { return m_party; }
    void setPartyActionInfo(const pvpactionlog::pvppartyactioninfo& party) { m_party = party; }
    // The record of a combatant of the given side at its party index; null out of range.
    const pvpactionlog::pvpcharacteractioninfo* getActionInfo(bool attackerSide, int partyIndex) const;
    const std::vector<pvpactionlog::pvproundactioninfo>& getRoundActionInfo() const { return m_rounds; }

    // A combatant is on the attacker's side when its own-side flag equals the attacker flag.
    bool isAttackerSide(const BattleCharacter* c) const;

private:
    PvpActionInfoManager() = default;

    pvpactionlog::pvpcharacteractioninfo m_temp;
    pvpactionlog::pvppartyactioninfo m_party;
    std::vector<pvpactionlog::pvproundactioninfo> m_rounds;
    int m_battleId = 0;
    int m_battleKindValue = 0;
    bool m_attacker = true;
};
