#pragma once
// The game's read-only master data: one JSON tree of the categories "character", "scenario",
// "user", "gacha" (each a set of tables of records keyed by their id text) and "metadata",
// answered by category, table and id and copied into plain records. Integer ids are looked up
// by their "%d" text. A missing category, table, record or key is an ordinary "not found" or
// the record's default; nothing is read from a node that is not there. Main thread only.

#include <picojson.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/MasterFields.h"
// The monster cache below holds its rows by value.
#include "data/MasterMonsterData.h"

struct MapMessage;
struct MasterAreaBgData;
struct MasterAreaData;
struct MasterBattlePattenData;
struct MasterCharacterData;
struct MasterCoinCostData;
struct MasterCoinGachaOddsData;
struct MasterCompositionData;
struct MasterConditionCancelData;
struct MasterConditionData;
struct MasterConditionMessageData;
struct MasterConditionNaturalCancelData;
struct MasterDirectData;
struct MasterDirectSetData;
struct MasterEnemyData;
struct MasterEnemyGroupData;
struct MasterEnemySkillData;
struct MasterExtraQuestData;
struct MasterFriendGachaOddsData;
struct MasterItemData;
struct MasterLeaderSkillData;
struct MasterLocationData;
struct MasterLoginBonusData;
struct MasterLoginBonusDataSet;
struct MasterMetaData;
struct MasterProductData;
struct MasterProductionData;
struct MasterPropertyData;
struct MasterQuestData;
struct MasterQuestItemData;
struct MasterQuestReleaseAreaData;
struct MasterQuestTreasureData;
struct MasterRaidOption;
struct MasterRaidQuestStatus;
struct MasterRaidSchedule;
struct MasterRankReleaseAreaData;
struct MasterShoppingItemData;
struct MasterSkillAttributeData;
struct MasterSkillAttributeResistanceData;
struct MasterSkillAttributeResistancePatternData;
struct MasterSkillData;
struct MasterSkillMessageData;
struct MasterSpecialAreaData;
struct MasterSpecialAttackSkillData;
struct MasterSpecialBattlePattenData;
struct MasterSpecialEnemyData;
struct MasterSpecialQuestData;
struct MasterStepUpData;
struct MasterTransmigrationData;
struct MasterTransmigrationSkillData;
struct MasterTutorialGachaOddsData;
struct MasterUltimateCompositionData;
struct MasterUserRankExpData;
struct MasterVoiceSetData;
struct MissionData;
struct MissionGroupData;
struct MissionRewardData;
struct MissionRewardGroupData;
struct TipsMessage;

// The master file that nothing in the game loads any more.
extern const char* MASTER_DATA_FILE;

class KvMasterDataManager {
public:
    // The instance, created with an empty tree on first use. The language-choice and
    // interruption scenes delete it and clear m_SharedMasterDataManager; the next call starts
    // again empty.
    static KvMasterDataManager* sharedMasterDataManager();
    static KvMasterDataManager* m_SharedMasterDataManager;

    KvMasterDataManager();
    ~KvMasterDataManager();
    KvMasterDataManager(const KvMasterDataManager&) = delete;
    KvMasterDataManager& operator=(const KvMasterDataManager&) = delete;

    // ---- Loading and metadata ----
    // Replaces the tree with the JSON text; false (and an empty tree) when it does not parse.
    bool loadMasterData(const unsigned char* bytes, unsigned long length);
    void loadMasterDataFromJsonString(const char* text);
    void loadMasterDataFromFile();  // MASTER_DATA_FILE through the engine's file utilities
    bool getMetaData(MasterMetaData* data);

    // ---- Table copies (an empty copy and false for a missing table) ----
    bool getMonsterDatas(picojson::object& out);
    bool getCharacterDatas(picojson::object& out);
    bool getItemDatas(picojson::object& out);
    bool getStepUpDatas(picojson::object& out);
    picojson::object getSkillDatas();
    picojson::object getQuestDatas();
    picojson::object getAreaDatas();
    picojson::object getSpecialAreaDatas();
    picojson::object getExtraQuestDatas();
    picojson::object getQuestReleaseAreaDatas();
    picojson::object getMapTalkDatas();
    picojson::array getEventCommandData();
    bool getDailyBattleRewardDatas(picojson::object& out);
    bool getDailyBattleRewardGroupDatas(picojson::object& out);
    bool getCoinGachaOddsDatas(picojson::object& out);
    // The named odds table, or "coin_gacha_odds_data" for an empty name.
    bool getCoinGachaOddsDatas(const std::string& tableName, picojson::object& out);
    void getSpecialAreaIds(std::vector<std::string>& out);   // appends the ids in key order
    void getSpecialQuestIds(std::vector<std::string>& out);  // appends the ids in key order

    // ---- Monsters and characters ----
    bool getMonsterData(int monsterId, MasterMonsterData* data);
    int getMonsterDataRawNo(int monsterId);  // its "no"; the id itself when missing
    // For ids 200000000 to 209999999: the lowest monster id with the same "no".
    int getMonsterDataNo(int monsterId);
    std::string getMonsterTypeName(int type);
    std::string getMonsterTypeIcon(int type);
    bool getCharacterData(const char* id, MasterCharacterData* data);
    bool getVoiceSetData(const char* id, MasterVoiceSetData* data);
    bool getProductionData(const char* id, MasterProductionData* data);
    bool getCompositionData(const char* id, MasterCompositionData* data);
    bool getUltimateCompositionData(const char* id, MasterUltimateCompositionData* data);
    bool getTransmigrationData(int id, MasterTransmigrationData* data);
    bool getTransmigrationSkillData(int id, MasterTransmigrationSkillData* data);
    int getTransmigrationSkillLowerData(int id);  // the last row naming it as trans_id, or -1
    bool getStepUpData(int id, MasterStepUpData* data);
    bool checkIgnoreStepUpData(int monsterId);

    // ---- Skills and conditions (the getters marked "reset" reset the record first) ----
    bool getSkillData(int skillId, MasterSkillData* data);  // reset
    bool isSkillExist(int skillId);
    bool isRankUpSkillExist(int skillId);
    int getOriginalId(int skillId);  // -1 when missing or without "effect_id"
    bool getLeaderSkillData(int id, MasterLeaderSkillData* data);
    bool getSpecialAttackSkillData(int id, MasterSpecialAttackSkillData* data);  // reset
    bool getSkillMessageData(int id, MasterSkillMessageData* data);              // reset
    bool getSkillAttributeData(int id, MasterSkillAttributeData* data);
    bool getSkillAttributeResistanceData(int id, MasterSkillAttributeResistanceData* data);                // reset
    bool getSkillAttributeResistancePatternData(int id, MasterSkillAttributeResistancePatternData* data);  // reset
    bool getPropertyData(int id, MasterPropertyData* data);                                                // reset
    bool getConditionData(int id, MasterConditionData* data);                                              // reset
    bool getConditionMessageData(int id, MasterConditionMessageData* data);                                // reset
    bool getConditionCancelData(int id, MasterConditionCancelData* data);                                  // reset
    // The first row in key order with this cancel type and passed turns. Reset.
    bool getConditionNaturalCancelData(int cancelType, int passedTurn, MasterConditionNaturalCancelData* data);

    // The resets, also used by the battle engine on records it fills itself.
    void initSkillData(MasterSkillData* data);
    void initSpecialAttackSkillData(MasterSpecialAttackSkillData* data);
    void initSkillMessageData(MasterSkillMessageData* data);
    void initSkillAttributeResistanceData(MasterSkillAttributeResistanceData* data);
    void initSkillAttributeResistancePatternData(MasterSkillAttributeResistancePatternData* data);
    void initPropertyData(MasterPropertyData* data);
    void initConditionData(MasterConditionData* data);
    void initConditionMessageData(MasterConditionMessageData* data);
    void initConditionCancelData(MasterConditionCancelData* data);
    void initConditionNaturalCancelData(MasterConditionNaturalCancelData* data);

    // ---- Quests, areas, enemies and events ----
    bool getQuestData(const char* id, MasterQuestData* data);
    bool getQuestData(int questId, MasterQuestData* data);
    bool getAreaData(const char* id, MasterAreaData* data);  // leaves area_no as it was
    bool getAreaData(int areaId, MasterAreaData* data);      // also reads area_no (-1 when absent)
    // The world's areas open now, by ascending id.
    std::vector<MasterAreaData> getCurrentOpenedAreaDatas(int worldId);
    bool getAreaBgData(const char* id, MasterAreaBgData* data);
    bool getAreaBgDataFromIndex(int index, MasterAreaBgData* data);  // the n-th row in key order
    bool getLocationData(const char* id, MasterLocationData* data);
    bool getTreasureData(const char* id, MasterQuestTreasureData* data);
    bool getEnemyData(int enemyId, MasterEnemyData* data);
    bool getEnemyGroupData(int groupId, MasterEnemyGroupData* data);
    bool getEnemySkillData(const char* id, MasterEnemySkillData* data);
    bool getBattlePatternData(const char* id, MasterBattlePattenData* data);
    // Draws one pattern of the group by its probability (in 1/100000); out keeps its value when
    // no row is reached. Always true.
    bool randSelectBattlePatternData(int group, std::string* out);
    picojson::object getBattlePatternDataFromGroupId(int group);  // always empty
    bool getSpecialAreaData(const char* id, MasterSpecialAreaData* data);
    bool getSpecialQuestData(const char* id, MasterSpecialQuestData* data);
    bool getSpecialEnemyData(const char* id, MasterSpecialEnemyData* data);
    bool getSpecialBattlePatternData(const char* id, MasterSpecialBattlePattenData* data);
    bool randSelectSpecialBattlePatternData(int group, std::string* out);
    bool getDirectSetData(const char* id, MasterDirectSetData* data);
    bool getDirectData(const char* id, MasterDirectData* data);
    bool getExtraQuestData(int extraId, MasterExtraQuestData* data);
    bool getQuestReleaseAreaData(const char* id, MasterQuestReleaseAreaData* data);
    bool getRankReleaseAreaData(const char* id, MasterRankReleaseAreaData* data);
    bool getRankReleaseAreaData(int rank, MasterRankReleaseAreaData* data);  // "RR" and six digits
    // The first row in key order whose release_rank is above the rank.
    bool getNextRankReleaseAreaData(int rank, MasterRankReleaseAreaData* data);
    bool getQuestItemData(int id, MasterQuestItemData* data);  // reset (id = the argument)
    bool getTipsData(const char* id, TipsMessage* data);
    int getTipsDataNum();
    bool getMapTalkData(const char* id, MapMessage* data);
    bool isCaravanQuestDungeonAreaID(int areaId);
    bool getRaidSheduleByRaidBattleAreaID(int raidBattleAreaId, MasterRaidSchedule& data);
    bool getRaidShedule(int areaId, MasterRaidSchedule& data);
    bool getRaidOpenAnimSound(int eventId, int id, bool stormed, std::string& out);
    void getRaidOption(int eventId, MasterRaidOption& data);  // the last row of the event's options
    int getRaidQuestUseItemID(int eventId);
    bool getRaidQuestStatus(int questId, int eventId, MasterRaidQuestStatus& data);
    float getRaidTensionData(int eventId, int tension);  // 1.0 when no row matches
    bool getRaidEnemyData(int eventId, int enemyId, MasterEnemyData* data);  // no lookup

    // ---- Items, shop, gacha, login bonus, ranks and missions ----
    bool getItemData(const char* id, MasterItemData* data);
    picojson::object getItemCsvData(int itemId);  // empty when none
    std::vector<int> getItemCsvTicketData();
    picojson::object getGoodsData(const char* serialId);  // empty when none
    std::string getGoodsDataIcon(const char* serialId);
    std::string getGoodsDataName(const char* serialId);
    bool getCoinCostData(int id, MasterCoinCostData* data);
    bool getLoginBonusDataDaily(int day, MasterLoginBonusData* data);
    bool getLoginBonusDataTotal(int day, MasterLoginBonusData* data);
    bool getMasterLoginBonusDataRush(MasterLoginBonusDataSet* data);
    bool getMasterLoginBonusDataTotal(MasterLoginBonusDataSet* data);
    bool getMasterLoginBonusData(MasterLoginBonusDataSet* data);
    static bool compareByDay(const MasterLoginBonusData& a, const MasterLoginBonusData& b);
    // Fills store_product_id, name, volume and price only.
    bool getProductData(const char* id, MasterProductData* data);
    double getProductPrice(const char* storeProductId);  // 0 when none
    int getProducts(std::vector<MasterProductData>& out);
    int getShoppingItems(std::vector<MasterShoppingItemData>& out);
    bool getUserRankExpData(const char* id, MasterUserRankExpData* data);
    int getUserRankExpDataNum();
    bool getCoinGachaOddsData(int id, MasterCoinGachaOddsData* data);
    bool getCoinGachaOddsData(int id, const std::string& tableName, MasterCoinGachaOddsData* data);
    bool getFriendGachaOddsData(int id, MasterFriendGachaOddsData* data);
    bool getTutorialGachaOddsData(int index, MasterTutorialGachaOddsData* data);  // false past the end
    bool getMissionData(int missionId, MissionData* data);
    bool getMissionData(int questId, MissionGroupData* data);
    bool getMissionRewardData(int id, MissionRewardData* data);
    bool getMissionRewardData(int missionRewardId, MissionRewardGroupData* data);

private:
    // Every record's defaults are its reset values.
    template <class R>
    static void reset(R* data)
    {
        if (data != nullptr) {
            *data = R();
        }
    }
    const picojson::object* findTable(const char* category, const std::string& table) const;
    const picojson::object* findRow(const char* category, const std::string& table, const std::string& id) const;
    bool copyTable(const char* category, const std::string& table, picojson::object& out) const;
    // The row as a record through its field table; false (record untouched) when missing.
    template <class R>
    bool readRow(const char* category, const std::string& table, const std::string& id, R* data) const
    {
        const picojson::object* row = data != nullptr ? findRow(category, table, id) : nullptr;
        if (row == nullptr) {
            return false;
        }
        masterdata::readFields(*row, *data, R::fields());
        return true;
    }
    template <class R>
    bool readRow(const char* category, const std::string& table, const char* id, R* data) const
    {
        return id != nullptr && readRow(category, table, std::string(id), data);
    }
    // As readRow under the id's "%d" text; the record's id field is then the argument.
    template <class R>
    bool readRowWithId(const char* category, const std::string& table, int id, R* data) const
    {
        if (!readRow(category, table, std::to_string(id), data)) {
            return false;
        }
        data->id = id;
        return true;
    }
    // As readRow; a missing id also shows the message box titled with the lookup's name.
    template <class R>
    bool readRowOrShow(const char* category, const std::string& table, const char* id, R* data,
                       const char* title) const
    {
        if (id == nullptr) {
            return false;
        }
        if (readRow(category, table, id, data)) {
            return true;
        }
        showNotFound(id, title);
        return false;
    }
    // The first row in key order whose number under key equals value, read into the record.
    template <class R>
    bool readFirstRowWhere(const char* category, const std::string& table, const char* key, int value, R* data) const
    {
        bool found = false;
        forEachRow(category, table, [&](const std::string&, const picojson::object& row) {
            if (data == nullptr || masterdata::intAt(row, key) != value) {
                return false;
            }
            masterdata::readFields(row, *data, R::fields());
            found = true;
            return true;
        });
        return found;
    }
    // Every row whose number under key equals value, with id = the row's key read as a number,
    // sorted by the record's ordering.
    template <class R>
    std::vector<R> sortedRowsWhere(const char* category, const std::string& table, const char* key, int value) const
    {
        std::vector<R> out;
        forEachRow(category, table, [&](const std::string& id, const picojson::object& row) {
            if (masterdata::intAt(row, key) == value) {
                out.emplace_back();
                masterdata::readFields(row, out.back(), R::fields());
                out.back().id = masterdata::keyNumber(id);
            }
            return false;
        });
        std::stable_sort(out.begin(), out.end());
        return out;
    }
    int rowCount(const char* category, const std::string& table) const;
    bool hasRow(const char* category, const std::string& table, const std::string& id) const;
    // Calls visit(key, row) for every object row of the table in key order until it returns true.
    template <class Visit>
    void forEachRow(const char* category, const std::string& table, Visit visit) const
    {
        if (const picojson::object* t = findTable(category, table)) {
            for (const auto& entry : *t) {
                const picojson::object* row = masterdata::asObject(&entry.second);
                if (row != nullptr && visit(entry.first, *row)) {
                    return;
                }
            }
        }
    }
    // The message box of a lookup whose id is missing; none for the id text "null".
    static void showNotFound(const std::string& id, const char* title);
    bool selectPattern(const char* table, int group, std::string* out) const;
    bool readLoginBonus(const char* table, int day, MasterLoginBonusData* data) const;
    void appendLoginBonuses(const char* table, std::vector<MasterLoginBonusData>& out) const;

    // Clears what was read from the tree; every load calls it before changing the tree.
    void forgetReadRows() { m_monsterRows.clear(); }

    picojson::value m_root;
    // Monster kinds as read from the tree, by id (battles read the same few many times).
    struct MonsterRow {
        bool found = false;
        masterdata::ReadRow<MasterMonsterData> row;
    };
    std::unordered_map<int, MonsterRow> m_monsterRows;
};
