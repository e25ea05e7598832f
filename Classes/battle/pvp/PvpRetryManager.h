#pragma once
// The resume file of a PvP battle against a stored party: "P001.bin" holds the session and
// the PvP managers' state at the battle's start or while it runs ("P002.bin" is its
// temporary twin during a running battle's save); the read side rebuilds the managers and
// hands the saved per-combatant state back to the battle.

#include <picojson.h>

#include <string>
#include <vector>

#include "battle/pvp/PvpSingleton.h"
#include "battle/pvpendlessbattledata.h"

class PvpActionInfoManager;
class PvpEndlessBattleInfoManager;
class PvpRankLeagueInfoManager;
class PvpRewardManager;
class PvpSetupManager;

namespace engine {
class CCArray;
}

class PvpRetryManager : public PvpSingleton<PvpRetryManager> {
    friend class PvpSingleton<PvpRetryManager>;

public:
    struct CharaOrder {
        bool isFriend = false;
        int partyIndex = 0;
    };

    ~PvpRetryManager() override;

    // Start types of the file: battle start, endless start, battle on the way, endless asking
    // to continue, new challenger.
    enum StartType { kStart = 0, kEndlessStart = 1, kOnTheWay = 2, kEndlessAskContinue = 3, kNewChallenger = 4 };

    // Each writes "P001.bin" whole and is true when it was written. Kinds without a section
    // (1, 5, 10, 11 and unknown ones) write nothing and leave an older file.
    bool writeStartBattleDataPvp(PvpSetupManager* setup, PvpEndlessBattleInfoManager* endless,
                                 PvpRankLeagueInfoManager* league, PvpRewardManager* reward);
    bool writeNewChallengerBattleData(PvpSetupManager* setup, PvpEndlessBattleInfoManager* endless,
                                      PvpRankLeagueInfoManager* league, PvpRewardManager* reward);
    bool writeStartEndlessBattleDataPvp(engine::CCArray* party, int oldEnemyLeaderId, PvpSetupManager* setup,
                                        PvpEndlessBattleInfoManager* endless, PvpRankLeagueInfoManager* league,
                                        PvpRewardManager* reward);
    bool writeContinueEndlessBattleDataPvp(engine::CCArray* party, PvpSetupManager* setup,
                                           PvpEndlessBattleInfoManager* endless, PvpRankLeagueInfoManager* league,
                                           PvpRewardManager* reward);
    // "P002.bin" first, then "P001.bin"; "P002.bin" is deleted only once "P001.bin" was
    // written, else the result is false and the twin stays for the next read.
    bool writeBattleDataPvp(int round, engine::CCArray* friends, engine::CCArray* enemies, engine::CCArray* order,
                            PvpSetupManager* setup, PvpEndlessBattleInfoManager* endless,
                            PvpRankLeagueInfoManager* league, PvpRewardManager* reward,
                            PvpActionInfoManager* actions);
    // True when "P001.bin" was there and was removed.
    bool deleteBattleDataFromLocalStrage();

    void setUnfinishedBattleList(const picojson::array& battleIds) { m_unfinishedBattles = battleIds; }
    // A readable file of a battle the server still has open (or of an endless run asking to
    // continue); any other file is deleted.
    bool isExistBattleFile();
    // 0 after rebuilding the PvP managers from the file; 1 when there is no good file (a bad
    // one is deleted).
    int readBattleDataPvp();

    static bool getIsBattleOnTheWay() { return s_IsStartBattleType == kOnTheWay; }
    static bool getIsBattleEndlessStart() { return s_IsStartBattleType == kEndlessStart; }
    static bool getIsBattleEndlessAskContinue() { return s_IsStartBattleType == kEndlessAskContinue; }
    static bool getIsBattleNewChallenger() { return s_IsStartBattleType == kNewChallenger; }
    static void setBattleStatusDefault() { s_IsStartBattleType = kStart; }
    // The master name of the old enemy leader kind.
    std::string getOldEnemyLeaderName() const;

    // The saved round into round, the saved state onto both sides, and the action order rebuilt
    // in order from the combatants it names (a missing one is skipped); the lists are cleared and the start type reset.
    void rewriteTemporaryData(int& round, engine::CCArray* friends, engine::CCArray* enemies, engine::CCArray* order);
    void rewriteTemporaryEndlessData(engine::CCArray* friends);
    void rewriteTemporaryPersonalAI(engine::CCArray* friends);

    int savedRound = 0;
    std::vector<pvpendlessbattledata::tmpmonsterdata> ownTmpData;
    std::vector<pvpendlessbattledata::tmpmonsterdata> rivalTmpData;
    std::vector<CharaOrder> actionOrder;
    bool optionFlags[3] = {true, false, true};
    int optionInts[3] = {100, 100, 0};
    // The kind id of the previous opponent's leader of a won endless stage; 0 when none.
    int oldEnemyLeaderKindId = 0;

    static int s_IsStartBattleType;
    static bool s_NeedLoadOptionFlag;
    static bool s_IsContinueFromTitleForEndlessBattle;
    static bool s_IsContinueFromTitleForChallengerBattle;

    static const char* const kBattleFile;
    static const char* const kTemporaryFile;

private:
    PvpRetryManager() = default;

    picojson::array m_unfinishedBattles;
};
