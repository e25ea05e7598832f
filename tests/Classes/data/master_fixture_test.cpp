// The shared master fixture (also the local game server's answer to "load") holds every table
// the game reads, and every row of a record table holds every key its record reads.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MasterDataTest.h"

#include "data/MasterAreaBgData.h"
#include "data/MasterAreaData.h"
#include "data/MasterBattlePattenData.h"
#include "data/MasterCharacterData.h"
#include "data/MasterCoinCostData.h"
#include "data/MasterCoinGachaOddsData.h"
#include "data/MasterCompositionData.h"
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
#include "data/MasterSkillData.h"
#include "data/MasterSkillMessageData.h"
#include "data/MasterSpecialAreaData.h"
#include "data/MasterSpecialAttackSkillData.h"
#include "data/MasterSpecialBattlePattenData.h"
#include "data/MasterSpecialEnemyData.h"
#include "data/MasterSpecialQuestData.h"
#include "data/MasterTransmigrationData.h"
#include "data/MasterTransmigrationSkillData.h"
#include "data/MasterTutorialGachaOddsData.h"
#include "data/MasterUltimateCompositionData.h"
#include "data/MasterUserRankExpData.h"
#include "data/MasterVoiceSetData.h"
#include "data/MissionData.h"
#include "data/MissionRewardData.h"

namespace {

using testing_support::masterFixturePath;
using testing_support::readText;

struct TableKeys {
    const char* category;
    std::string table;
    std::vector<std::string> keys;
};

template <class R>
std::vector<std::string> keysOf(std::vector<std::string> more = {})
{
    std::vector<std::string> keys = std::move(more);
    for (const auto& field : R::fields()) {
        keys.push_back(field.key);
    }
    return keys;
}

std::vector<std::string> numbered(const std::string& prefix, int first, int last)
{
    std::vector<std::string> keys;
    for (int n = first; n <= last; ++n) {
        keys.push_back(prefix + std::to_string(n));
    }
    return keys;
}

// Keys with a default of their own, which some rows of the fixture leave out.
const std::set<std::string> kOptionalKeys = {"ex_category", "ex_value", "rebirth_max_count", "floor_name", "quest_no",
                                             "boss_battle_bg_image", "area_no", "map_key_id", "map_key_count"};

TEST(MasterFixtureTest, EveryTableIsThereWithEveryKeyItsRecordReads)
{
    picojson::value doc;
    std::string err = picojson::parse(doc, readText(masterFixturePath()));
    ASSERT_TRUE(err.empty()) << err;
    const std::vector<TableKeys> tables = {
        {"character", "monster_data", keysOf<MasterMonsterData>()},
        {"character", "character_data", keysOf<MasterCharacterData>({"region_1", "region_2"})},
        {"character", "voice_set_data", keysOf<MasterVoiceSetData>()},
        {"character", "production_data", keysOf<MasterProductionData>()},
        {"character", "composition", keysOf<MasterCompositionData>()},
        {"character", "ultimate_composition", keysOf<MasterUltimateCompositionData>()},
        {"character", "transmigration_data", keysOf<MasterTransmigrationData>()},
        {"character", "transmigration_skill_data", keysOf<MasterTransmigrationSkillData>()},
        {"character", "power_up_data", {"power_adjust"}},
        {"character", "power_up_ignore_data", {}},
        {"character", "skill_data", keysOf<MasterSkillData>(numbered("check_type_", 1, 26))},
        {"character", "leader_skill_data", keysOf<MasterLeaderSkillData>()},
        {"character", "special_attack_skill_data", keysOf<MasterSpecialAttackSkillData>()},
        {"character", "skill_message_data", keysOf<MasterSkillMessageData>()},
        {"character", "attribute_data", keysOf<MasterSkillAttributeData>()},
        {"character", "attribute_resistance_data", numbered("value_resistance_", 0, 4)},
        {"character", "resistance_pattern_data", numbered("value_resistance_result_", 0, 7)},
        {"character", "property_data", keysOf<MasterPropertyData>()},
        {"character", "condition_data", keysOf<MasterConditionData>()},
        {"character", "condition_message_data", keysOf<MasterConditionMessageData>()},
        {"character", "condition_cancel_data", {"target_condition_id_1"}},
        {"character", "condition_natural_cancel_data", keysOf<MasterConditionNaturalCancelData>()},
        {"character", "item_data", keysOf<MasterItemData>()},
        {"character", "quest_item_data", keysOf<MasterQuestItemData>()},
        {"scenario", "quest_data", keysOf<MasterQuestData>()},
        {"scenario", "area_data", keysOf<MasterAreaData>()},
        {"scenario", "area_bg_data", keysOf<MasterAreaBgData>()},
        {"scenario", "location_data", keysOf<MasterLocationData>()},
        {"scenario", "treasure_data", keysOf<MasterQuestTreasureData>()},
        {"scenario", "enemy_data", keysOf<MasterEnemyData>()},
        {"scenario", "group_data", keysOf<MasterEnemyGroupData>()},
        {"scenario", "enemy_skill_data", keysOf<MasterEnemySkillData>()},
        {"scenario", "battle_pattern", keysOf<MasterBattlePattenData>()},
        {"scenario", "special_area_data", keysOf<MasterSpecialAreaData>()},
        {"scenario", "special_quest_data", keysOf<MasterSpecialQuestData>()},
        {"scenario", "special_enemy_data", keysOf<MasterSpecialEnemyData>()},
        {"scenario", "special_battle_pattern", keysOf<MasterSpecialBattlePattenData>()},
        {"scenario", "direct_set_data", keysOf<MasterDirectSetData>()},
        {"scenario", "direct_data", keysOf<MasterDirectData>()},
        {"scenario", "extra_data", keysOf<MasterExtraQuestData>()},
        {"scenario", "quest_release_area", keysOf<MasterQuestReleaseAreaData>()},
        {"scenario", "rank_release_area", keysOf<MasterRankReleaseAreaData>()},
        {"scenario", "retire_hint", {"title", "message"}},
        {"scenario", "mapTalk", {"message"}},
        {"scenario", "daily_battle_reward", {}},
        {"scenario", "daily_battle_reward_group", {}},
        {"scenario", "events/caravan_quest_schedule", keysOf<MasterRaidSchedule>()},
        {"scenario", "events/raid_openanim_sound_1", {"sound", "stormed_sound"}},
        {"scenario", "events/raid_event_option_1", keysOf<MasterRaidOption>()},
        {"scenario", "events/raid_quest_status_1", keysOf<MasterRaidQuestStatus>({"quest_id"})},
        {"scenario", "events/raid_tension_1", {"tension", "num"}},
        {"scenario", "mission_group_data", keysOf<MissionData>()},
        {"scenario", "mission_reward_data", keysOf<MissionRewardData>({"mission_reward_id"})},
        {"user", "coin_cost_data", keysOf<MasterCoinCostData>()},
        {"user", "goods_data", {"serialid", "icon", "name"}},
        {"user", "item", {"item_id", "type"}},
        {"user", "login_bonus_daily", keysOf<MasterLoginBonusData>()},
        {"user", "login_bonus_total", keysOf<MasterLoginBonusData>()},
        {"user", "product_data_android", keysOf<MasterProductData>()},
        {"user", "store_data", keysOf<MasterShoppingItemData>()},
        {"user", "user_rank_exp", keysOf<MasterUserRankExpData>()},
        {"gacha", "coin_gacha_odds_data", keysOf<MasterCoinGachaOddsData>()},
        {"gacha", "friend_gacha_odds_data", keysOf<MasterFriendGachaOddsData>()},
        {"gacha", "tutorial_gacha_odds_data", keysOf<MasterTutorialGachaOddsData>()},
    };
    for (const TableKeys& t : tables) {
        ASSERT_TRUE(doc.get(t.category).contains(t.table)) << t.category << " / " << t.table;
        const picojson::value& table = doc.get(t.category).get(t.table);
        ASSERT_TRUE(table.is<picojson::object>()) << t.table;
        EXPECT_FALSE(table.get<picojson::object>().empty()) << t.table;
        for (const auto& row : table.get<picojson::object>()) {
            for (const std::string& key : t.keys) {
                EXPECT_TRUE(kOptionalKeys.count(key) != 0 || row.second.contains(key)) << t.table << " / " << row.first << " lacks " << key;
            }
        }
    }
    EXPECT_TRUE(doc.get("scenario").get("eventCommandData").is<picojson::array>());
    EXPECT_TRUE(doc.get("metadata").contains("version"));
}

// A rank's next one begins where the screens count it to: its accumulated experience plus its
// span (necessary and difference), the figure the header's gauge and the quest result's "to the
// next rank" use, is the next row's accumulated experience, at which the local server ranks up.
TEST(MasterFixtureTest, EachRanksSpanEndsAtTheNextRanksAccumulatedExperience)
{
    picojson::value doc;
    ASSERT_EQ(picojson::parse(doc, readText(masterFixturePath())), "");
    const picojson::object& ranks = doc.get("user").get("user_rank_exp").get<picojson::object>();
    ASSERT_GT(ranks.size(), 2u);
    const picojson::object* previous = nullptr;
    std::string previousId;
    for (const auto& [id, row] : ranks) {  // "UR000001", "UR000002", ... in order
        const picojson::object& rank = row.get<picojson::object>();
        if (previous) {
            const double end = previous->at("accumulate_exp").get<double>() + previous->at("necessary_exp").get<double>() +
                               previous->at("diff_exp").get<double>();
            EXPECT_EQ(end, rank.at("accumulate_exp").get<double>()) << previousId << " to " << id;
        }
        previous = &rank;
        previousId = id;
    }
}

} // namespace
