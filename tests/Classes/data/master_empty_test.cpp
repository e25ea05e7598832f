// Before any load the tree is null: every getter answers its "not found" value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MasterDataTest.h"

#include "data/MapMessage.h"
#include "data/MasterAreaBgData.h"
#include "data/MasterAreaData.h"
#include "data/MasterBattlePattenData.h"
#include "data/MasterCharacterData.h"
#include "data/MasterCoinCostData.h"
#include "data/MasterCoinGachaOddsData.h"
#include "data/MasterCompositionData.h"
#include "data/MasterConditionCancelData.h"
#include "data/MasterConditionData.h"
#include "data/MasterConditionMessageData.h"
#include "data/MasterConditionNaturalCancelData.h"
#include "data/MasterDirectData.h"
#include "data/MasterDirectSetData.h"
#include "data/MasterEnemyData.h"
#include "data/MasterEnemyGroupData.h"
#include "data/MasterEnemySkillData.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterFriendGachaOddsData.h"
#include "data/MasterItemData.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterLocationData.h"
#include "data/MasterLoginBonusData.h"
#include "data/MasterLoginBonusDataSet.h"
#include "data/MasterMetaData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterProductData.h"
#include "data/MasterProductionData.h"
#include "data/MasterPropertyData.h"
#include "data/MasterQuestData.h"
#include "data/MasterQuestItemData.h"
#include "data/MasterQuestReleaseAreaData.h"
#include "data/MasterQuestTreasureData.h"
#include "data/MasterRaidOption.h"
#include "data/MasterRaidQuestStatus.h"
#include "data/MasterRaidSchedule.h"
#include "data/MasterRankReleaseAreaData.h"
#include "data/MasterShoppingItemData.h"
#include "data/MasterSkillAttributeData.h"
#include "data/MasterSkillAttributeResistanceData.h"
#include "data/MasterSkillAttributeResistancePatternData.h"
#include "data/MasterSkillData.h"
#include "data/MasterSkillMessageData.h"
#include "data/MasterSpecialAreaData.h"
#include "data/MasterSpecialAttackSkillData.h"
#include "data/MasterSpecialBattlePattenData.h"
#include "data/MasterSpecialEnemyData.h"
#include "data/MasterSpecialQuestData.h"
#include "data/MasterStepUpData.h"
#include "data/MasterTransmigrationData.h"
#include "data/MasterTransmigrationSkillData.h"
#include "data/MasterTutorialGachaOddsData.h"
#include "data/MasterUltimateCompositionData.h"
#include "data/MasterUserRankExpData.h"
#include "data/MasterVoiceSetData.h"
#include "data/MissionData.h"
#include "data/MissionGroupData.h"
#include "data/MissionRewardData.h"
#include "data/MissionRewardGroupData.h"
#include "data/TipsMessage.h"

namespace {

using testing_support::MasterDataTest;

using MasterEmptyTreeTest = MasterDataTest;

TEST_F(MasterEmptyTreeTest, RecordGettersFindNothingAndLeaveTheRecord)
{
    KvMasterDataManager* m = master();
    // Each lookup gets a record marked beforehand and must leave the mark.
    const std::vector<std::pair<const char*, std::function<bool()>>> lookups = {
        {"getMetaData", [m] { MasterMetaData d; d.version = "x"; return !m->getMetaData(&d) && d.version == "x"; }},
        {"getMonsterData", [m] { MasterMonsterData d; d.no = 5; return !m->getMonsterData(100000001, &d) && d.no == 5; }},
        {"getCharacterData", [m] { MasterCharacterData d; d.no = 5; return !m->getCharacterData("CH1", &d) && d.no == 5; }},
        {"getVoiceSetData", [m] { MasterVoiceSetData d; d.category = "x"; return !m->getVoiceSetData("V", &d) && d.category == "x"; }},
        {"getProductionData", [m] { MasterProductionData d; d.type = 5; return !m->getProductionData("P", &d) && d.type == 5; }},
        {"getCompositionData", [m] { MasterCompositionData d; d.name = "x"; return !m->getCompositionData("C", &d) && d.name == "x"; }},
        {"getUltimateCompositionData", [m] { MasterUltimateCompositionData d; d.name = "x"; return !m->getUltimateCompositionData("C", &d) && d.name == "x"; }},
        {"getTransmigrationData", [m] { MasterTransmigrationData d; d.trans_id = 5; return !m->getTransmigrationData(1, &d) && d.trans_id == 5; }},
        {"getTransmigrationSkillData", [m] { MasterTransmigrationSkillData d; d.name = "x"; return !m->getTransmigrationSkillData(1, &d) && d.name == "x"; }},
        {"getStepUpData", [m] { MasterStepUpData d; d.id = 5; return !m->getStepUpData(1, &d) && d.id == 5; }},
        {"getLeaderSkillData", [m] { MasterLeaderSkillData d; d.kind = 5; return !m->getLeaderSkillData(1, &d) && d.kind == 5; }},
        {"getSkillAttributeData", [m] { MasterSkillAttributeData d; d.id = 5; return !m->getSkillAttributeData(1, &d) && d.id == 5; }},
        {"getQuestData text", [m] { MasterQuestData d; d.id = 5; return !m->getQuestData("10101", &d) && d.id == 5; }},
        {"getQuestData int", [m] { MasterQuestData d; d.id = 5; return !m->getQuestData(10101, &d) && d.id == 5; }},
        {"getAreaData text", [m] { MasterAreaData d; d.id = 5; return !m->getAreaData("101", &d) && d.id == 5; }},
        {"getAreaData int", [m] { MasterAreaData d; d.area_no = 5; return !m->getAreaData(101, &d) && d.area_no == 5; }},
        {"getAreaBgData", [m] { MasterAreaBgData d; d.f_no = 5; return !m->getAreaBgData("A", &d) && d.f_no == 5; }},
        {"getAreaBgDataFromIndex", [m] { MasterAreaBgData d; d.f_no = 5; return !m->getAreaBgDataFromIndex(0, &d) && d.f_no == 5; }},
        {"getLocationData", [m] { MasterLocationData d; d.name = "x"; return !m->getLocationData("L", &d) && d.name == "x"; }},
        {"getTreasureData", [m] { MasterQuestTreasureData d; d.coin = 5; return !m->getTreasureData("T", &d) && d.coin == 5; }},
        {"getEnemyData", [m] { MasterEnemyData d; d.mon_id = 5; return !m->getEnemyData(1, &d) && d.mon_id == 5; }},
        {"getEnemyGroupData", [m] { MasterEnemyGroupData d; d.escape_rate = 5; return !m->getEnemyGroupData(1, &d) && d.escape_rate == 5; }},
        {"getEnemySkillData", [m] { MasterEnemySkillData d; d.kind = 5; return !m->getEnemySkillData("E", &d) && d.kind == 5; }},
        {"getBattlePatternData", [m] { MasterBattlePattenData d; d.group = 5; return !m->getBattlePatternData("B", &d) && d.group == 5; }},
        {"getSpecialAreaData", [m] { MasterSpecialAreaData d; d.name = "x"; return !m->getSpecialAreaData("S", &d) && d.name == "x"; }},
        {"getSpecialQuestData", [m] { MasterSpecialQuestData d; d.type = 5; return !m->getSpecialQuestData("S", &d) && d.type == 5; }},
        {"getSpecialEnemyData", [m] { MasterSpecialEnemyData d; d.hp = 5; return !m->getSpecialEnemyData("S", &d) && d.hp == 5; }},
        {"getSpecialBattlePatternData", [m] { MasterSpecialBattlePattenData d; d.group = 5; return !m->getSpecialBattlePatternData("S", &d) && d.group == 5; }},
        {"getDirectSetData", [m] { MasterDirectSetData d; d.direct_id_1 = "x"; return !m->getDirectSetData("D", &d) && d.direct_id_1 == "x"; }},
        {"getDirectData", [m] { MasterDirectData d; d.direct_no = 5; return !m->getDirectData("D", &d) && d.direct_no == 5; }},
        {"getExtraQuestData", [m] { MasterExtraQuestData d; d.exp = 5; return !m->getExtraQuestData(1, &d) && d.exp == 5; }},
        {"getQuestReleaseAreaData", [m] { MasterQuestReleaseAreaData d; d.unlock_type = 5; return !m->getQuestReleaseAreaData("Q", &d) && d.unlock_type == 5; }},
        {"getRankReleaseAreaData text", [m] { MasterRankReleaseAreaData d; d.release_rank = 5; return !m->getRankReleaseAreaData("RR000005", &d) && d.release_rank == 5; }},
        {"getRankReleaseAreaData int", [m] { MasterRankReleaseAreaData d; d.release_rank = 5; return !m->getRankReleaseAreaData(5, &d) && d.release_rank == 5; }},
        {"getNextRankReleaseAreaData", [m] { MasterRankReleaseAreaData d; d.release_rank = 5; return !m->getNextRankReleaseAreaData(1, &d) && d.release_rank == 5; }},
        {"getTipsData", [m] { TipsMessage d; d.id = 5; return !m->getTipsData("1", &d) && d.id == 5; }},
        {"getMapTalkData", [m] { MapMessage d; d.id = 5; return !m->getMapTalkData("1", &d) && d.id == 5; }},
        {"getRaidSheduleByRaidBattleAreaID", [m] { MasterRaidSchedule d; d.event_id = 5; return !m->getRaidSheduleByRaidBattleAreaID(1, d) && d.event_id == 5; }},
        {"getRaidShedule", [m] { MasterRaidSchedule d; d.event_id = 5; return !m->getRaidShedule(1, d) && d.event_id == 5; }},
        {"getRaidOpenAnimSound", [m] { std::string s = "x"; return !m->getRaidOpenAnimSound(1, 1, false, s) && s == "x"; }},
        {"getRaidOption", [m] { MasterRaidOption d; d.event_item_id = 5; m->getRaidOption(1, d); return d.event_item_id == 5; }},
        {"getRaidQuestStatus", [m] { MasterRaidQuestStatus d; d.quest_id = 5; return !m->getRaidQuestStatus(1, 1, d) && d.quest_id == 5; }},
        {"getItemData", [m] { MasterItemData d; d.no = 5; return !m->getItemData("I", &d) && d.no == 5; }},
        {"getCoinCostData", [m] { MasterCoinCostData d; d.cost = 5; return !m->getCoinCostData(1, &d) && d.cost == 5; }},
        {"getLoginBonusDataDaily", [m] { MasterLoginBonusData d; d.day = 5; return !m->getLoginBonusDataDaily(1, &d) && d.day == 5; }},
        {"getLoginBonusDataTotal", [m] { MasterLoginBonusData d; d.day = 5; return !m->getLoginBonusDataTotal(1, &d) && d.day == 5; }},
        {"getProductData", [m] { MasterProductData d; d.volume = 5; return !m->getProductData("P", &d) && d.volume == 5; }},
        {"getUserRankExpData", [m] { MasterUserRankExpData d; d.diff_exp = 5; return !m->getUserRankExpData("UR000001", &d) && d.diff_exp == 5; }},
        {"getCoinGachaOddsData", [m] { MasterCoinGachaOddsData d; d.rank = 5; return !m->getCoinGachaOddsData(1, &d) && d.rank == 5; }},
        {"getCoinGachaOddsData named", [m] { MasterCoinGachaOddsData d; d.rank = 5; return !m->getCoinGachaOddsData(1, "t", &d) && d.rank == 5; }},
        {"getFriendGachaOddsData", [m] { MasterFriendGachaOddsData d; d.rank = 5; return !m->getFriendGachaOddsData(1, &d) && d.rank == 5; }},
        {"getTutorialGachaOddsData", [m] { MasterTutorialGachaOddsData d; d.rank = 5; return !m->getTutorialGachaOddsData(0, &d) && d.rank == 5; }},
        {"getMissionData", [m] { MissionData d; d.sort_no = 5; return !m->getMissionData(1, &d) && d.sort_no == 5; }},
        {"getMissionRewardData", [m] { MissionRewardData d; d.reward_id = 5; return !m->getMissionRewardData(1, &d) && d.reward_id == 5; }},
    };
    for (const auto& lookup : lookups) {
        EXPECT_TRUE(lookup.second()) << lookup.first;
    }
}

TEST_F(MasterEmptyTreeTest, ResettingGettersLeaveTheResetRecord)
{
    KvMasterDataManager* m = master();
    MasterSkillData skill;
    skill.use_mp = 9;
    EXPECT_FALSE(m->getSkillData(101010001, &skill));
    EXPECT_EQ(skill.use_mp, 0);
    EXPECT_EQ(skill.id_class, 1);
    EXPECT_EQ(skill.id_group, 6);
    EXPECT_EQ(skill.bg_color, 1);
    MasterQuestItemData questItem;
    questItem.gold = 9;
    EXPECT_FALSE(m->getQuestItemData(4, &questItem));
    EXPECT_EQ(questItem.id, 4);
    EXPECT_EQ(questItem.gold, 0);
    const std::vector<std::pair<const char*, std::function<bool()>>> resets = {
        {"getSpecialAttackSkillData", [m] { MasterSpecialAttackSkillData d; d.type = 9; return !m->getSpecialAttackSkillData(1, &d) && d.type == 0; }},
        {"getSkillMessageData", [m] { MasterSkillMessageData d; d.miss_message = "x"; return !m->getSkillMessageData(1, &d) && d.miss_message.empty(); }},
        {"getSkillAttributeResistanceData", [m] { MasterSkillAttributeResistanceData d; d.value_resistance[31] = 9; return !m->getSkillAttributeResistanceData(1, &d) && d.value_resistance[31] == 0; }},
        {"getSkillAttributeResistancePatternData", [m] { MasterSkillAttributeResistancePatternData d; d.value_resistance_result[7] = 9; return !m->getSkillAttributeResistancePatternData(1, &d) && d.value_resistance_result[7] == 0; }},
        {"getPropertyData", [m] { MasterPropertyData d; d.property_name = "x"; return !m->getPropertyData(1, &d) && d.property_name.empty(); }},
        {"getConditionData", [m] { MasterConditionData d; d.exclude_condition_ids = {1}; d.stop_motion = true; return !m->getConditionData(1, &d) && d.exclude_condition_ids.empty() && !d.stop_motion; }},
        {"getConditionMessageData", [m] { MasterConditionMessageData d; d.id = 9; return !m->getConditionMessageData(1, &d) && d.id == 0; }},
        {"getConditionCancelData", [m] { MasterConditionCancelData d; d.target_flags = {1}; return !m->getConditionCancelData(1, &d) && d.target_flags.empty(); }},
        {"getConditionNaturalCancelData", [m] { MasterConditionNaturalCancelData d; d.passed_turn = 9; return !m->getConditionNaturalCancelData(1, 1, &d) && d.passed_turn == 0; }},
    };
    for (const auto& reset : resets) {
        EXPECT_TRUE(reset.second()) << reset.first;
    }
}

TEST_F(MasterEmptyTreeTest, QueriesAndCopiesAnswerNothing)
{
    KvMasterDataManager* m = master();
    EXPECT_EQ(m->getMonsterDataRawNo(100000001), 100000001);
    EXPECT_EQ(m->getMonsterDataNo(200000001), 200000001);
    EXPECT_EQ(m->getTransmigrationSkillLowerData(1), -1);
    EXPECT_FALSE(m->checkIgnoreStepUpData(100000001));
    EXPECT_FALSE(m->isSkillExist(1));
    EXPECT_FALSE(m->isRankUpSkillExist(1));
    EXPECT_EQ(m->getOriginalId(1), -1);
    EXPECT_TRUE(m->getCurrentOpenedAreaDatas(1).empty());
    std::string pattern = "kept";
    EXPECT_TRUE(m->randSelectBattlePatternData(1, &pattern));
    EXPECT_TRUE(m->randSelectSpecialBattlePatternData(1, &pattern));
    EXPECT_EQ(pattern, "kept");
    EXPECT_EQ(m->getTipsDataNum(), 0);
    EXPECT_FALSE(m->isCaravanQuestDungeonAreaID(501));
    EXPECT_EQ(m->getRaidQuestUseItemID(1), 0);
    EXPECT_FLOAT_EQ(m->getRaidTensionData(1, 1), 1.f);
    EXPECT_TRUE(m->getItemCsvData(1).empty());
    EXPECT_TRUE(m->getItemCsvTicketData().empty());
    EXPECT_TRUE(m->getGoodsData("12").empty());
    EXPECT_EQ(m->getGoodsDataIcon("12"), "");
    EXPECT_EQ(m->getGoodsDataName("12"), "");
    EXPECT_EQ(m->getProductPrice("com.example.gems6"), 0.0);
    EXPECT_EQ(m->getUserRankExpDataNum(), 0);
    std::vector<MasterProductData> products;
    EXPECT_EQ(m->getProducts(products), 0);
    std::vector<MasterShoppingItemData> items;
    EXPECT_EQ(m->getShoppingItems(items), 0);
    MasterLoginBonusDataSet bonuses;
    EXPECT_TRUE(m->getMasterLoginBonusData(&bonuses));
    EXPECT_TRUE(bonuses.rush.empty() && bonuses.total.empty());
    MissionGroupData missions;
    EXPECT_TRUE(m->getMissionData(10101, &missions));
    EXPECT_EQ(missions.quest_id, 10101);
    EXPECT_TRUE(missions.missions.empty());
    MissionRewardGroupData rewards;
    EXPECT_TRUE(m->getMissionRewardData(1, &rewards));
    EXPECT_TRUE(rewards.rewards.empty());

    picojson::object out;
    const std::vector<std::pair<const char*, std::function<bool(picojson::object&)>>> copies = {
        {"getMonsterDatas", [m](picojson::object& o) { return m->getMonsterDatas(o); }},
        {"getCharacterDatas", [m](picojson::object& o) { return m->getCharacterDatas(o); }},
        {"getItemDatas", [m](picojson::object& o) { return m->getItemDatas(o); }},
        {"getStepUpDatas", [m](picojson::object& o) { return m->getStepUpDatas(o); }},
        {"getDailyBattleRewardDatas", [m](picojson::object& o) { return m->getDailyBattleRewardDatas(o); }},
        {"getDailyBattleRewardGroupDatas", [m](picojson::object& o) { return m->getDailyBattleRewardGroupDatas(o); }},
        {"getCoinGachaOddsDatas", [m](picojson::object& o) { return m->getCoinGachaOddsDatas(o); }},
        {"getCoinGachaOddsDatas named", [m](picojson::object& o) { return m->getCoinGachaOddsDatas("x", o); }},
    };
    for (const auto& copy : copies) {
        out["stale"] = picojson::value(1.0);
        EXPECT_FALSE(copy.second(out)) << copy.first;
        EXPECT_TRUE(out.empty()) << copy.first;
    }
    EXPECT_TRUE(m->getSkillDatas().empty());
    EXPECT_TRUE(m->getQuestDatas().empty());
    EXPECT_TRUE(m->getAreaDatas().empty());
    EXPECT_TRUE(m->getSpecialAreaDatas().empty());
    EXPECT_TRUE(m->getExtraQuestDatas().empty());
    EXPECT_TRUE(m->getQuestReleaseAreaDatas().empty());
    EXPECT_TRUE(m->getMapTalkDatas().empty());
    EXPECT_TRUE(m->getEventCommandData().empty());
    std::vector<std::string> ids;
    m->getSpecialAreaIds(ids);
    m->getSpecialQuestIds(ids);
    EXPECT_TRUE(ids.empty());
}

} // namespace
