#pragma once
// The PvP parties and setup of the player.

#include <picojson.h>

#include "battle/pvp/PvpSingleton.h"

class BattleCharacter;

class PvpSetupManager : public PvpSingleton<PvpSetupManager> {
    friend class PvpSingleton<PvpSetupManager>;

public:
    ~PvpSetupManager() override = default;

    // The inventory ids of the five saved PvP parties (leader, then four members); -1 is empty.
    static int s_UsingInventoryIds[5][5];

    // Fills the table from the load reply's "pvpdata": one object per party in key order, only
    // the first five read; rows beyond them keep their values.
    static void parsePvpData(const picojson::object& pvpdata);
    // Reads the reply's "pvp_party_info": one object per party in key order, the first five
    // loaded into the session's parties and written into the table; entries past them are ignored.
    void setPlayerTeamArrayData(const picojson::object& response);
    // Whether the id stands anywhere in the table.
    static bool isPvpPartyMember(int inventoryId);
    // A reborn monster's new inventory id takes the old one's places in every party.
    static void updatePvpTeamDataArrayWithTransmigration(int newId, int oldId);

    // One position of a PvP party as the last reply gave it.
    struct PartyPlace {
        int inventoryId = -1;
        int strategy = 0;
        int unusedSkill = 0;
    };
    const PartyPlace& getPlayerTeamPlace(int party, int position) const { return m_playerTeams[party][position]; }

    // The seed both sides start the battle's generator from.
    int getSeed() const { return m_seed; }
    void setSeed(int seed) { m_seed = seed; }
    int getBattleId() const { return m_battleId; }
    void setBattleId(int id) { m_battleId = id; }
    int getBattleKind() const { return m_battleKind; }
    void setBattleKind(int kind) { m_battleKind = kind; }
    int getLevelSyncFlag() const { return m_levelSync; }
    void setLevelSyncFlag(int flag) { m_levelSync = flag; }
    // The kind written into the battle's logs: kind x 100 + the level-sync flag.
    int getBattleKindValue() const { return m_battleKind * 100 + m_levelSync; }
    // This device plays the attacker's side.
    bool getIsAttackerSide() const { return m_attacker; }
    void setIsAttackerSide(bool attacker) { m_attacker = attacker; }
    // The last round a battle plays.
    int getFinalRound() const { return m_finalRound; }
    void setFinalRound(int round) { m_finalRound = round; }
    // The battle went past its last round.
    bool getIsRoundOver() const { return m_roundOver; }
    void setIsRoundOver(bool over) { m_roundOver = over; }
    // The code of the real-time channel's last "error" message about the player's monsters.
    int getMonserDerrorCode() const { return m_monsterErrorCode; }
    void setMonserDerrorCode(int code) { m_monsterErrorCode = code; }
    // The action type of the combatant's record in the round's action records (1 without one).
    int getActionTypeInfo(const BattleCharacter* c) const;

private:
    PvpSetupManager() = default;

    int m_seed = 0;
    int m_battleId = 0;
    int m_battleKind = 0;
    int m_levelSync = 0;
    bool m_attacker = true;
    int m_finalRound = 10;
    bool m_roundOver = false;
    int m_monsterErrorCode = 0;
    PartyPlace m_playerTeams[5][5];
};
