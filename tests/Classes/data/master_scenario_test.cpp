#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "MasterDataTest.h"
#include "common/KvCommon.h"
#include "common/KvRandom.h"
#include "data/MapMessage.h"
#include "data/MasterAreaBgData.h"
#include "data/MasterAreaData.h"
#include "data/MasterBattlePattenData.h"
#include "data/MasterEnemyData.h"
#include "data/MasterEnemyGroupData.h"
#include "data/MasterQuestData.h"
#include "data/MasterQuestItemData.h"
#include "data/MasterRaidOption.h"
#include "data/MasterRaidQuestStatus.h"
#include "data/MasterRaidSchedule.h"
#include "data/MasterRankReleaseAreaData.h"
#include "data/MasterSpecialBattlePattenData.h"
#include "data/TipsMessage.h"
#include "engine/base/CCClock.h"

namespace {

using testing_support::masterTable;
using testing_support::MasterDataTest;

class MasterScenarioTest : public MasterDataTest {
protected:
    MasterScenarioTest() { engine::Clock::setTimeZoneOffset(9 * 3600); }
    ~MasterScenarioTest() override { KvCommon::setServerClock(0); }

    // Sets the server clock to a local time of the device's zone; returns its Unix seconds.
    static int64_t setLocalNow(int year, int month, int day, int hour, int minute, int second)
    {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        auto seconds = static_cast<int64_t>(engine::Clock::makeTime(t));
        KvCommon::setServerClock(seconds);  // the device's own clock stays where it is
        return seconds;
    }

    std::vector<int> openedIds(int world)
    {
        std::vector<int> ids;
        for (const MasterAreaData& area : master()->getCurrentOpenedAreaDatas(world)) {
            ids.push_back(area.id);
        }
        return ids;
    }
};

TEST_F(MasterScenarioTest, QuestsWithTheirOptionalKeys)
{
    loadFixture();
    MasterQuestData full;
    ASSERT_TRUE(master()->getQuestData(10101, &full));
    EXPECT_EQ(full.id, 10101);
    EXPECT_EQ(full.name, "Forest Path");
    EXPECT_EQ(full.boss_battle_bg_image, "bg_forest_boss");
    EXPECT_EQ(full.ex_category, 1);
    EXPECT_EQ(full.ex_value, 2);
    EXPECT_EQ(full.rebirth_max_count, 3);
    EXPECT_EQ(full.floor_name, "B1");
    EXPECT_EQ(full.quest_no, 1);

    MasterQuestData bare;
    ASSERT_TRUE(master()->getQuestData("10102", &bare));
    EXPECT_EQ(bare.id, 10102);
    EXPECT_EQ(bare.boss_battle_bg_image, "bg_shrine");  // the normal background
    EXPECT_EQ(bare.ex_category, -1);
    EXPECT_EQ(bare.ex_value, -1);
    EXPECT_EQ(bare.rebirth_max_count, 0);
    EXPECT_EQ(bare.floor_name, "");  // the text "null"
    EXPECT_EQ(bare.quest_no, -1);

    load(masterTable("scenario", "quest_data", R"({"5": {"floor_name": null, "battle_bg_image": "bg"}})"));
    MasterQuestData nulled;
    nulled.floor_name = "old";
    ASSERT_TRUE(master()->getQuestData(5, &nulled));
    EXPECT_EQ(nulled.floor_name, "");
    EXPECT_EQ(nulled.boss_battle_bg_image, "bg");
}

TEST_F(MasterScenarioTest, TheAreaNumberIsReadByTheIntegerLookupOnly)
{
    load(masterTable("scenario", "area_data", R"({"101": {"name": "Forest", "area_no": 4}, "102": {"name": "Lake"}})"));
    MasterAreaData byText;
    byText.area_no = 77;
    ASSERT_TRUE(master()->getAreaData("101", &byText));
    EXPECT_EQ(byText.id, 101);
    EXPECT_EQ(byText.area_no, 77);
    MasterAreaData byInt;
    ASSERT_TRUE(master()->getAreaData(101, &byInt));
    EXPECT_EQ(byInt.area_no, 4);
    ASSERT_TRUE(master()->getAreaData(102, &byInt));
    EXPECT_EQ(byInt.name, "Lake");
    EXPECT_EQ(byInt.area_no, -1);
}

TEST_F(MasterScenarioTest, EventAreasOpenByTheLocalWeekday)
{
    // World 2 areas 100 + open_value for the values 0 to 9; one of world 1 that never opens by day.
    std::string rows = R"({"1": {"world_id": 1, "open_condition": 0, "open_value": 3})";
    for (int value = 0; value <= 9; ++value) {
        rows += ", \"" + std::to_string(100 + value) + "\": {\"world_id\": 2, \"open_condition\": 0, \"open_value\": " +
                std::to_string(value) + "}";
    }
    load(masterTable("scenario", "area_data", rows + "}"));
    const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int weekday = 0; weekday < 7; ++weekday) {
        // 2014-03-02 was a Sunday; 00:30 local is still the day before in UTC.
        setLocalNow(2014, 3, 2 + weekday, 0, 30, 0);
        std::vector<int> expected = {100};
        if (weekday >= 1) {
            expected.push_back(100 + weekday);
        }
        if (weekday == 0) {
            expected.push_back(107);
        }
        if (weekday == 0 || weekday == 6) {
            expected.push_back(108);
        }
        expected.push_back(109);
        std::set<int> sorted(expected.begin(), expected.end());
        EXPECT_EQ(openedIds(2), std::vector<int>(sorted.begin(), sorted.end())) << names[weekday];
        EXPECT_EQ(openedIds(1), std::vector<int>{1}) << names[weekday];
    }
}

TEST_F(MasterScenarioTest, EventAreasOpenBetweenTheirDatesBothEndsIncluded)
{
    load(masterTable("scenario", "area_data", R"({
        "10": {"world_id": 2, "open_condition": 3, "start_time": "2014/03/10 00:00:00", "end_time": "2014/03/20 23:59:59"},
        "11": {"world_id": 2, "open_condition": 3, "start_time": "2014/03/10 00:00:00", "end_time": "null"},
        "12": {"world_id": 2, "open_condition": 3, "start_time": "soon", "end_time": "2014/03/20 23:59:59"},
        "13": {"world_id": 2, "open_condition": 2, "start_time": "2000/01/01 00:00:00", "end_time": "2000/01/02 00:00:00"},
        "9": {"world_id": 1, "open_condition": 3, "start_time": "2000/01/01 00:00:00", "end_time": "2000/01/02 00:00:00"}})"));
    const struct {
        int day;
        int hour;
        int minute;
        int second;
        std::vector<int> opened;
    } cases[] = {
        {9, 23, 59, 59, {11, 13}},
        {10, 0, 0, 0, {10, 11, 13}},
        {20, 23, 59, 59, {10, 11, 13}},
        {21, 0, 0, 0, {11, 13}},
    };
    for (const auto& c : cases) {
        setLocalNow(2014, 3, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(openedIds(2), c.opened) << "March " << c.day << " " << c.hour << ":" << c.minute;
        EXPECT_EQ(openedIds(1), std::vector<int>{9});
    }
}

TEST_F(MasterScenarioTest, GuerrillaAreasOpenWhileTheirPeriodRuns)
{
    load(masterTable("scenario", "area_data", R"({"20": {"world_id": 2, "open_condition": 1},
                                                  "21": {"world_id": 2, "open_condition": 1}})"));
    int64_t now = setLocalNow(2014, 3, 15, 12, 0, 0);
    EXPECT_TRUE(openedIds(2).empty());
    GuerrillaQuestList::guerrillaList = {
        {now - 100, now - 1, 20},  // over
        {now, now, 20},            // both ends included
        {now + 1, now + 100, 21},  // not yet
    };
    EXPECT_EQ(openedIds(2), std::vector<int>{20});
    GuerrillaQuestList::guerrillaList.push_back({now - 3600, now + 3600, 21});
    EXPECT_EQ(openedIds(2), (std::vector<int>{20, 21}));
}

TEST_F(MasterScenarioTest, OpenedAreasComeInAscendingNumericId)
{
    load(masterTable("scenario", "area_data", R"({"100": {"world_id": 3}, "9": {"world_id": 3}, "10": {"world_id": 3},
                                                  "11": {"world_id": 4}, "009": {"world_id": 3}})"));
    std::vector<MasterAreaData> areas = master()->getCurrentOpenedAreaDatas(3);
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].id, 9);
    EXPECT_EQ(areas[1].id, 10);
    EXPECT_EQ(areas[2].id, 100);
    EXPECT_EQ(areas[0].area_no, -1);
}

TEST_F(MasterScenarioTest, TheWeightedPatternChoiceFollowsTheSeededDraw)
{
    load(masterTable("scenario", "battle_pattern", R"({"BP1": {"group": 1, "probability": 30000},
                                                       "BP2": {"group": 2, "probability": 100000},
                                                       "BP3": {"group": 1, "probability": 70000}})"));
    int seenFirst = 0;
    int seenSecond = 0;
    for (long seed = 1; seed <= 200; ++seed) {
        KvRandom::setSeed(seed);
        int r = KvCommon::getRandValue(0, 99999);
        KvRandom::setSeed(seed);
        std::string chosen = "none";
        EXPECT_TRUE(master()->randSelectBattlePatternData(1, &chosen));
        EXPECT_EQ(chosen, r <= 30000 ? "BP1" : "BP3") << "draw " << r;
        (r <= 30000 ? seenFirst : seenSecond)++;
    }
    EXPECT_GT(seenFirst, 0);
    EXPECT_GT(seenSecond, 0);

    // A group whose weights do not reach the draw keeps the caller's text.
    load(masterTable("scenario", "special_battle_pattern", R"({"SB1": {"group": 1, "probability": 0}})"));
    for (long seed = 1; seed <= 20; ++seed) {
        KvRandom::setSeed(seed);
        int r = KvCommon::getRandValue(0, 99999);
        KvRandom::setSeed(seed);
        std::string chosen = "none";
        EXPECT_TRUE(master()->randSelectSpecialBattlePatternData(1, &chosen));
        EXPECT_EQ(chosen, r == 0 ? "SB1" : "none");
    }
}

TEST_F(MasterScenarioTest, EnemiesGroupsAndPatterns)
{
    loadFixture();
    MasterEnemyData boss;
    ASSERT_TRUE(master()->getEnemyData(2, &boss));
    EXPECT_EQ(boss.enemy_name, "Golem Boss");
    EXPECT_TRUE(boss.boss_flag);
    EXPECT_FALSE(boss.event_flag);
    MasterEnemyGroupData group;
    ASSERT_TRUE(master()->getEnemyGroupData(1, &group));
    EXPECT_EQ(group.enemy_pos2, 3);
    EXPECT_EQ(group.escape_rate, 80);
    MasterBattlePattenData pattern;
    ASSERT_TRUE(master()->getBattlePatternData("BP0002", &pattern));
    EXPECT_EQ(pattern.enemy_03, "1");
    EXPECT_EQ(pattern.enemy_04, "");
    EXPECT_EQ(pattern.item_drop_03, 5);
    MasterSpecialBattlePattenData special;
    ASSERT_TRUE(master()->getSpecialBattlePatternData("SB0001", &special));
    EXPECT_EQ(special.enemy_01, "SE0001");
    // A group's patterns by key, each with its enemies present.
    const picojson::object patterns = master()->getBattlePatternDataFromGroupId(1);
    ASSERT_EQ(patterns.size(), 2u);
    const picojson::object& second = patterns.at("BP0002").get<picojson::object>();
    ASSERT_EQ(second.size(), 3u) << "an empty slot is not an enemy";
    EXPECT_EQ(second.at("enemy_03").get("enemy_id").get<std::string>(), "1");
    EXPECT_EQ(second.at("enemy_03").get("name").get<std::string>(), "Wild Pup");
    EXPECT_TRUE(master()->getBattlePatternDataFromGroupId(9).empty());

    load(masterTable("scenario", "group_data", R"({"4": {"group_id": 4, "escape_rate": "high"}})"));
    ASSERT_TRUE(master()->getEnemyGroupData(4, &group));
    EXPECT_EQ(group.escape_rate, 100);
}

TEST_F(MasterScenarioTest, RankReleasesByTheSixDigitKey)
{
    loadFixture();
    MasterRankReleaseAreaData release;
    ASSERT_TRUE(master()->getRankReleaseAreaData(5, &release));
    EXPECT_EQ(release.area_id, "201");
    EXPECT_FALSE(master()->getRankReleaseAreaData(6, &release));
    ASSERT_TRUE(master()->getRankReleaseAreaData("RR000010", &release));
    EXPECT_EQ(release.release_rank, 10);
    const struct {
        int rank;
        bool found;
        int next;
    } cases[] = {{0, true, 5}, {4, true, 5}, {5, true, 10}, {9, true, 10}, {10, false, 0}};
    for (const auto& c : cases) {
        MasterRankReleaseAreaData next;
        EXPECT_EQ(master()->getNextRankReleaseAreaData(c.rank, &next), c.found) << c.rank;
        EXPECT_EQ(next.release_rank, c.next) << c.rank;
    }
}

TEST_F(MasterScenarioTest, HintsAndMapTalkTurnEscapedLineBreaksIntoNewlines)
{
    loadFixture();
    TipsMessage tip;
    ASSERT_TRUE(master()->getTipsData("1", &tip));
    EXPECT_EQ(tip.id, 1);
    EXPECT_EQ(tip.title, "Tip");
    EXPECT_EQ(tip.message, "Bring potions.\nThey heal 100 HP.");
    EXPECT_EQ(master()->getTipsDataNum(), 2);
    MapMessage talk;
    ASSERT_TRUE(master()->getMapTalkData("1", &talk));
    EXPECT_EQ(talk.message, "Something moves\nin the grass.");

    load(masterTable("scenario", "retire_hint", R"({"3": {"title": "a\\nb", "message": "\\n\\\\nx\\"}})"));
    ASSERT_TRUE(master()->getTipsData("3", &tip));
    EXPECT_EQ(tip.title, "a\\nb");
    EXPECT_EQ(tip.message, "\n\\\nx\\");
}

TEST_F(MasterScenarioTest, BackgroundsByPosition)
{
    loadFixture();
    MasterAreaBgData bg;
    ASSERT_TRUE(master()->getAreaBgDataFromIndex(1, &bg));
    EXPECT_EQ(bg.name, "Ruins");
    ASSERT_TRUE(master()->getAreaBgDataFromIndex(0, &bg));
    EXPECT_EQ(bg.name, "Forest");
    EXPECT_EQ(bg.object_volume, 12);
    EXPECT_FALSE(master()->getAreaBgDataFromIndex(2, &bg));
    EXPECT_FALSE(master()->getAreaBgDataFromIndex(-1, &bg));
}

TEST_F(MasterScenarioTest, RaidAndCaravanEventTables)
{
    loadFixture();
    EXPECT_TRUE(master()->isCaravanQuestDungeonAreaID(501));
    EXPECT_FALSE(master()->isCaravanQuestDungeonAreaID(101));
    MasterRaidSchedule schedule;
    ASSERT_TRUE(master()->getRaidSheduleByRaidBattleAreaID(9501, schedule));
    EXPECT_EQ(schedule.event_id, 1);
    ASSERT_TRUE(master()->getRaidShedule(501, schedule));
    EXPECT_EQ(schedule.raid_battle_area_id, 9501);
    EXPECT_FALSE(master()->getRaidShedule(9501, schedule));
    std::string sound;
    ASSERT_TRUE(master()->getRaidOpenAnimSound(1, 1, false, sound));
    EXPECT_EQ(sound, "se_raid_open");
    ASSERT_TRUE(master()->getRaidOpenAnimSound(1, 1, true, sound));
    EXPECT_EQ(sound, "se_raid_stormed");
    EXPECT_FALSE(master()->getRaidOpenAnimSound(2, 1, true, sound));
    EXPECT_EQ(master()->getRaidQuestUseItemID(1), 7);
    MasterRaidQuestStatus status;
    ASSERT_TRUE(master()->getRaidQuestStatus(50101, 1, status));
    EXPECT_EQ(status.quest_id, 50101);
    EXPECT_EQ(status.battle_need_num, 1);
    EXPECT_FLOAT_EQ(master()->getRaidTensionData(1, 2), 1.5f);
    EXPECT_FLOAT_EQ(master()->getRaidTensionData(1, 3), 1.f);
    EXPECT_FLOAT_EQ(master()->getRaidTensionData(2, 1), 1.f);
    MasterEnemyData unused;
    EXPECT_TRUE(master()->getRaidEnemyData(1, 1, &unused));

    // Every option row is copied in key order: the last one stays.
    load(masterTable("scenario", "events/raid_event_option_3",
                     R"({"1": {"event_item_id": 4, "default_bg": "a"}, "2": {"event_item_id": 9, "default_bg": "b"}})"));
    MasterRaidOption option;
    master()->getRaidOption(3, option);
    EXPECT_EQ(option.event_item_id, 9);
    EXPECT_EQ(option.default_bg, "b");
}

TEST_F(MasterScenarioTest, QuestItemsResetToTheirIdFirst)
{
    load(masterTable("character", "quest_item_data", R"({"1": {"name": "Old Key", "iconNo": 3, "type": "key"}})"));
    MasterQuestItemData item;
    item.gold = 99;
    ASSERT_TRUE(master()->getQuestItemData(1, &item));
    EXPECT_EQ(item.id, 1);
    EXPECT_EQ(item.name, "Old Key");
    EXPECT_EQ(item.iconNo, 3);
    EXPECT_EQ(item.gold, 0);
}

} // namespace
