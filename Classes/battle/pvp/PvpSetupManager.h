#pragma once
// The PvP session: the battle being chosen, prepared, fought, replayed or resumed, with both
// sides' users and teams, the player's five PvP parties, the menus' lists and rules, the
// running battle's flags and the event layouts of the PvP top menu.
//
// The PvP session and its managers: The manual PvP variant (`PvpBattleManualManager`) seeds from
// `PvpSetupManager`, lets tactics 4 and 5 go to the scene and the rest to the AI, and archives each
// round's actions and check log in the PvP singletons of `Classes/battle/pvp` (each null until its
// `createInstance`). The PvP session (`PvpSetupManager`) holds kind, style, rules, both users and
// teams and the player's five PvP parties; its static `s_UsingInventoryIds` outlives it. The action
// log (`PvpActionInfoManager`) addresses records by side and party index and writes the round and
// whole-battle bodies; the check log (`PvpCSLogManager`) is filled by the engine's hooks while
// `BattleManager::s_IsPvpBattle` is set. Rewards, the rank league and the menus' event layouts
// (enabled at the session's `serverTime`) sit beside them. The condition pickers' `SceneServices`
// hooks step the session's timer and level limit. The session builds the PvP request bodies into
// the caller's body and reads the replies back (`PvpSetupManager_request.cpp`,
// `PvpSetupManager_reply.cpp`); the endless run (`PvpEndlessBattleInfoManager`) keeps its events
// and the party's state between rounds; the guide lines (`PvpMessageManager`) are a static list.
// `PvpRetryManager` writes the whole PvP state into "P001.bin" (through the twin "P002.bin" while a
// battle runs) and reads it back whole before it rebuilds any manager; no scene calls its read side
// yet.

#include <picojson.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/CharacterCondition.h"
#include "battle/pvp/PvpSingleton.h"
#include "battle/pvpbattledata.h"
#include "data/SavePvpTeamData.h"
#include "data/ValueProperty.h"
#include "data/savemonsterdata.h"

class BattleCharacter;
class KvHttpResponseData;
struct SavePlayerData;

namespace engine {
class CCArray;
}

class PvpSetupManager : public PvpSingleton<PvpSetupManager> {
    friend class PvpSingleton<PvpSetupManager>;

public:
    using BattleStyle = int;     // 0 none, 1 free, 2 code, 3 random, 4 condition, 6 league, 7 rank-up, 9 endless, 10/11 histories
    using BattleResult = int;    // 1 win, 2 loss
    using MatchingStatus = int;  // 1 waiting for a quick match, 2 matched, 0 otherwise

    struct PvpHistoryData {
        pvpbattledata::pvpbattleuserinfo attackerUserInfo;
        pvpbattledata::pvpbattleuserinfo defenderUserInfo;
        int winnerId = 0;
        int battleId = 0;
        int battleKind = 0;  // the server value / 100
        int64_t createTime = 0;
    };

    // One campaign, challenger or ranking event of the PvP menus.
    struct pvpcampaignlayout {
        int campaignId = 0;
        std::string bannerFile;
        std::string howtoplayFile;
        std::string popupFile;
        int64_t startTime = 0;
        int64_t endTime = 0;
        int64_t calcCompleteTime = 0;  // ranking tally end; 0 for the others
        std::string description;
    };

    // One combatant at the end of the last round.
    struct pvpactorlog {
        savemonsterdata param;
        bool doDefense = false;
        int partyIndex = 0;
        bool isFriend = false;
        bool alreadyEscaped = false;
        int actionCount = 0;
        bool turnActionEnded = true;
        std::vector<CHARACTER_CONDITION> conditions;
        std::vector<int> usedSkills;
        std::vector<int> executeLeaderSkills;
        int autoRecovery = 0;  // 0 none, 1 HP, 2 MP
        int personalAI = 5;

        pvpactorlog() { param.init(); }
        void init(const BattleCharacter* c);
    };

    struct pvpbattlelog {
        static constexpr int kSize = 10;
        pvpactorlog actors[kSize];
        int trailing[2] = {-1, 0};
    };

    // Target position (-1 none), action type and skill slot of a combatant's record.
    struct ActionInfo {
        int targetPosition = -1;
        int actionType = 1;
        int skillSlot = -1;
    };

    ~PvpSetupManager() override;

    KV_VALUE_PROPERTY(int, Seed, 0)
    KV_VALUE_PROPERTY(bool, IsAttackerSide, false)
    KV_VALUE_PROPERTY(bool, IsIDSearch, false)
    KV_VALUE_PROPERTY(int, SearchTargetId, 0)
    KV_VALUE_PROPERTY(BattleStyle, BattleStyle, 0)
    KV_VALUE_PROPERTY(std::string, BattleTag, std::string())
    KV_VALUE_PROPERTY(int, BattleId, 0)
    KV_VALUE_PROPERTY(BattleResult, BattleResult, 0)
    KV_VALUE_PROPERTY(int, LevelSyncFlag, 0)
    KV_VALUE_PROPERTY(bool, BlockNonFriend, false)
    KV_VALUE_PROPERTY(bool, BlockDupulicateMonster, false)
    KV_VALUE_PROPERTY(bool, TwiceHPFlag, false)
    KV_VALUE_PROPERTY(bool, NowPartyDuplicateMonster, false)
    KV_VALUE_PROPERTY(float, LevelSyncVal, 10.0f)
    KV_VALUE_PROPERTY(float, TimerCounter, 0.0f)
    KV_VALUE_PROPERTY(bool, IsInstantly, false)
    KV_VALUE_PROPERTY(bool, IsFirstMatch, false)
    KV_VALUE_PROPERTY(bool, IsRetire, false)
    KV_VALUE_PROPERTY(bool, IsRoundOver, false)
    KV_VALUE_PROPERTY(int, FinalRound, 10)
    KV_VALUE_PROPERTY(bool, IsRivalRetire, false)
    KV_VALUE_PROPERTY(bool, IsRivalAIMode, false)
    KV_VALUE_PROPERTY(bool, IsRivalConnectionClose, false)
    KV_VALUE_PROPERTY(MatchingStatus, IsWaitMatching, 0)
    KV_VALUE_PROPERTY(int, MonserDerrorCode, -1)
    KV_VALUE_PROPERTY(int, SelectedSlot, 0)
    KV_VALUE_PROPERTY(bool, RetryMaintenanceFlag, false)

public:
    // The kind the logs and requests carry: kind x 100 + the level-sync flag.
    int getBattleKindValue() const { return battleKind * 100 + m_LevelSyncFlag; }

    // ---- Parties and user info ----

    // Copies the first count parties (at most five) into playerParties and their ids into the
    // static table's rows; rows beyond them keep their values. partySlot := slot.
    void setPlayerTeamArrayData(const SavePvpTeamData* parties, int count, int slot);
    // Reads the reply's "pvp_party_info": one object per party in key order, at most five.
    void setPlayerTeamArrayData(const picojson::object& response);
    // One member of a party: copied from the save data for an id >= 0, else emptied; the
    // tactic and unused skill are stored in any case. A party above 4 changes nothing.
    void setMonsterDataToTeamArray_(int party, int member, double inventoryId, int strategy, int unusedSkill);
    void setMonsterData(const savemonsterdata& record, int member, int party);
    int getMonsterAI(int member, int party) const;
    void setMonsterAI(int strategy, int member, int party);
    // The player's save record into out; its id, name and rank into the side's user info.
    void setPlayerDataInfo_(SavePlayerData* out, bool attacker);
    // The party of the slot becomes the player's team of the battle.
    void setPlayerTeamData(int slot);
    void updateRivalInfo(int leaderSid, int leaderLevel);
    // The leader of the last rivalList entry with the user id into defenderUserInfo.
    void setRivalLeaderInfo(int userId);
    // The member at slot of the own or the rival team on the combatant; false for an empty
    // member (the combatant is made empty) or a slot above 4.
    bool initializeBattleCharacter(BattleCharacter* c, int slot, bool ownSide, bool option);
    // A party is valid with a leader and no two members of one catalogue number.
    bool checkPartyStatus_(int slot) const;
    // 0 every party valid, 1 some, 2 none.
    int checkPartyStatus() const;
    bool isAllEmptyParty() const;
    bool isRivalTeamInvalid() const;
    bool isRealTimeBattle() const { return battleKind == 1 || battleKind == 10 || battleKind == 11; }
    // Timer 30 s, no level sync, no blocks, no HP twice; the level-sync value is kept.
    void initRules();
    int getFriendCount() const { return friendCount; }
    int getEnemyCount() const { return static_cast<int>(enemyList.size()); }

    // ---- Replies and list rows ----

    // "pvp_user_info": ranks, viewer id and party slot.
    void setUserInfoData(const KvHttpResponseData& reply);
    void setPlayerTeamArrayData(const KvHttpResponseData& reply);
    // Each replaces rivalList and friendCount with the entries of its list.
    void setFriendListData(const KvHttpResponseData& reply);
    void setFreeListData(const KvHttpResponseData& reply);
    void setDailyBattleListData(const KvHttpResponseData& reply);
    void setLeagueBattleListData(const KvHttpResponseData& reply);
    void setRealTimeBattleListData(const KvHttpResponseData& reply);
    // The "enemyList" of a condition-matching message replaces enemyList.
    void setEnemyListData(const picojson::object& message);
    // False, keeping the old list, when "pvp_battle" is empty.
    bool setHistoryListData(const KvHttpResponseData& reply);
    void setConfirmBattleInfo(const KvHttpResponseData& reply);
    // The target user and party into the rival side (the defender when this side attacks).
    void setRivalTeamData(const KvHttpResponseData& reply);
    // The same, always into the defender side.
    void setRivalTeamDataB(const KvHttpResponseData& reply);
    // Seed, battle id, final round, HP adjustment, both sides and IsAttackerSide.
    void setStartBattleInfo(const KvHttpResponseData& reply);
    void setRecordBattleInfo(const KvHttpResponseData& reply);
    // Each appends one dictionary per entry shown, "index" counting the rows added.
    void convertToDictionaryFromFriendList(engine::CCArray* rows) const;
    void convertToDictionaryFromEnemyList(engine::CCArray* rows) const;
    void convertToDictionaryFromHistory(engine::CCArray* rows) const;
    // Whether a history entry of the kind belongs to historyKind's rows.
    bool isHistoryKindShown(int kind) const;

    // ---- Request bodies ----

    void createPvpPartyRequestObject(picojson::object& body) const;
    // "condition_info" from freeMatchCondition.
    void createFreeMatchConditionObj(picojson::object& body) const;
    void createLeagueBattleReqObj(picojson::object& body) const;
    void createFriendIdReqObj(picojson::object& body) const;
    // Sets the defender's user id; "partyslot" only for a slot of 0 to 4.
    void createBattleDataForRivalTeam(picojson::object& body, int targetId, int slot);
    void createBattleDataForRivalTeam(picojson::object& body, const std::string& userId);
    void createHistoryDataRequestObject(picojson::object& body, int battleId) const;
    // "battle_kind_list" of historyKind.
    void createHistoryReqObj(picojson::object& body) const;
    // A party without a leader takes the ordinary party's leader of its slot, in the caller's
    // data too, with tactic and unused skill 0.
    void createPvpChangePartyRequestObject(picojson::object& body, SavePvpTeamData* parties, int count,
                                           int selectParty) const;
    void createBattleDataForConfirmBattleRealTime(picojson::object& body, int rivalId, int mySlot, int rivalSlot);
    void createBattleDataForConfirmBattleRealTime(picojson::object& body, int mySlot,
                                                  const pvpbattledata::pvpbattleuserinfo& rival);
    void createBattleDataForStartBattle(picojson::object& body, int atkSlot);
    void createBattleDataForStartBattleRealTime(picojson::object& body, int defenderId, int atkSlot, int defSlot);
    void createBattleDataForStartBattleRealTimeSub(picojson::object& body, int attackerId, int mySlot,
                                                   int attackerSlot);
    // The winner is 1000000000 when the round limit ended the battle.
    void createBattleDataForFinishBattle(picojson::object& body, bool attackerWon, bool roundOver,
                                         int progressTurn) const;
    void createBattleDataForFinishBattleRealTime(picojson::object& body, int result, bool roundOver) const;

    // ---- The static table of PvP party members ----

    // Fills rows from the load reply's "pvpdata": one object per party in key order, at most five.
    static void parsePvpData(const picojson::object& pvpdata);
    static bool isPvpPartyMember(int inventoryId);
    // A rebirth's new inventory id replaces the old one in every party.
    static void updatePvpTeamDataArrayWithTransmigration(int newId, int oldId);

    // ---- Time ----

    void updateServerTime();
    void updateGetRecordTime();
    // The record list is due when never fetched or fetched more than an hour ago.
    bool isCheckReloadRecordList() const;

    // ---- Status log and action queries ----

    void resetRealTimeBattleLog();
    // Snapshots the combatants of the array in order up to the first null, ten at most;
    // other objects only take their position.
    void pushRTBattleLog(engine::CCArray* combatants);
    // "pvp_statusinfo_list": the ten snapshots.
    void createRTBStatusInfoJsonObject(picojson::object& body) const;
    int getActionTypeInfo(const BattleCharacter* c) const;
    void setCharacterAIAction(BattleCharacter* c) const;
    // The record's target as a position in all (found on the own side in first, else in
    // second by party index), with its action type and skill slot.
    ActionInfo getCharacterActionInfo(const BattleCharacter* c, engine::CCArray* first, engine::CCArray* second,
                                      engine::CCArray* all) const;
    bool isManualwithManualBattle(const BattleCharacter* c) const;
    bool isManualwithRealTimeBattle(const BattleCharacter* c) const;
    bool isManual(const BattleCharacter* c) const;

    // ---- Event layouts ----

    void setCampaignLayoutList(const KvHttpResponseData& reply);
    void setChallengeLayoutList(const KvHttpResponseData& reply);
    void setRankingLayoutList(const KvHttpResponseData& reply);
    bool isEnabledLayout(const pvpcampaignlayout& layout) const;
    bool isExistCampaign() const;
    bool isExistChallenge() const;
    bool isExistEnableRanking() const;
    // The first enabled layout's file; empty when none is enabled.
    std::string getCampaignBannerFile() const;
    std::string getRankingBannerFile() const;
    std::string getHowtoplayFile() const;
    void getCampaignDescriptionList(std::vector<std::string>& list) const;
    // Pop-ups of the enabled campaigns, then of the enabled challenger events, with the
    // seconds left until each ends.
    void getCpPopupList(std::vector<std::string>& files, std::vector<int64_t>& seconds) const;
    bool isExistRanking() const { return !rankingLayoutList.empty(); }
    // Of the first ranking layout, enabled or not; 0 without one.
    int64_t getRankingStartTime() const;
    int64_t getRankingEndTime() const;
    int64_t getRankingCalcCompleteTime() const;
    // The first ranking is over and being tallied.
    bool isCollectRanking() const;
    bool isRankingOpenNow() const;

    // The battle background: the rank-up arena, or for an endless boss battle that is neither
    // resumed nor continued; the ordinary arena otherwise.
    std::string getBattleBackGroundPath() const;

    // The rival's user id: the defender's when this side attacks, else the attacker's.
    int getRivalUserId() const { return m_IsAttackerSide ? defenderUserInfo.userId : attackerUserInfo.userId; }
    // True when the message's `key` is the rival's user id (an integer, not its text).
    bool namesRival(const picojson::object& message, const std::string& key) const;

    // ---- Fields ----

    SavePvpTeamData playerParties[5];
    SavePvpTeamData attackerTeam;
    SavePvpTeamData defenderTeam;
    pvpbattledata::pvpbattleuserinfo attackerUserInfo;
    pvpbattledata::pvpbattleuserinfo defenderUserInfo;

    std::vector<pvpbattledata::pvpbattleuserinfo> rivalList;
    int friendCount = 0;
    std::vector<pvpbattledata::EnemyOptionInfo> enemyList;
    std::vector<PvpHistoryData> historyList;
    int historyKind = 1;

    int64_t recordListTime = 0;
    int viewerId = 0;
    int pvpUserRank = 0;
    int pvpUserPvpRank = 0;
    int partySlot = -1;
    int battleKind = 1;

    int freeMatchCondition[7] = {0, 0, 0, 0, 0, 0, 0};
    std::vector<int> pvpEnableList;
    std::vector<int> searchMaxLevelList;
    std::vector<int> searchLeaderMaxLevelList;
    std::vector<int> searchLeaderRankList;

    pvpbattlelog battleLog;
    double adjustHp = 100;

    int64_t serverTime = 0;
    std::vector<pvpcampaignlayout> campaignLayoutList;
    std::vector<pvpcampaignlayout> challengeLayoutList;
    std::vector<pvpcampaignlayout> rankingLayoutList;

    // The inventory ids of the five PvP parties (row = slot, column = member); -1 is empty.
    // Outlives the session.
    static int s_UsingInventoryIds[5][5];

private:
    PvpSetupManager() = default;

    const SavePvpTeamData& ownTeam(bool ownSide) const
    {
        return ownSide == m_IsAttackerSide ? attackerTeam : defenderTeam;
    }
    void createBattleDataForConfirmBattleBase_(picojson::object& body, int attackerId, int defenderId, int atkSlot,
                                               int defSlot, int isCpu) const;
    static void createPvpMonsterObject_(picojson::object& object, const savemonsterdata& m);
    static void createPvpTeamObject_(picojson::object& object, const SavePvpTeamData& team);
    void createBattleLastStatusJsonObject_(picojson::object& body) const;
    void createBattleDataForFinishBattleBase_(picojson::object& object, int winner) const;
    void setFriendData_(const picojson::object& entry, pvpbattledata::pvpbattleuserinfo& info) const;
    static void getTargetUserInfo_(const KvHttpResponseData& reply, pvpbattledata::pvpbattleuserinfo& info,
                                   const std::string& key);
    static void getTargetPartyInfo_(const KvHttpResponseData& reply, SavePvpTeamData& team,
                                    const std::string& partyKey, const std::string& monsterKey);
    static void setSaveMonsterData_(const picojson::object& monster, savemonsterdata& m);
    void setRivalList_(const KvHttpResponseData& reply, const std::string& key);
    void setRivalSide_(const KvHttpResponseData& reply, bool defender);
    void setBattleSides_(const KvHttpResponseData& reply);
    static void createCampaignLayoutList_(std::vector<pvpcampaignlayout>& list, const std::string& key,
                                          const KvHttpResponseData& reply, bool isChallenger);
    const pvpcampaignlayout* firstEnabled(const std::vector<pvpcampaignlayout>& list) const;

};
