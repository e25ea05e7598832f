// The raid event state and its look-ups: the current caravan quest, open raid quests and the
// remaining-time text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CriManager.h"
#include "data/CaravanQuestBattleCheerList.h"
#include "data/CaravanQuestDataList.h"
#include "data/RaidGlobal.h"
#include "data/RaidUtility.h"
#include "shell/audio/AudioKit.h"
#include "support/GameDataTest.h"

namespace {

CaravanQuestData quest(int eventId)
{
    CaravanQuestData q;
    q.eventId = eventId;
    return q;
}

CaravanQuestRaidData entry(int bossType, int endTime)
{
    CaravanQuestRaidData e;
    e.bossType = bossType;
    e.endTime = endTime;
    return e;
}

// Event 7: area 501 (raid battle area 9501); quest 50101 fights boss type 2 and uses item 31;
// its option names the top music. Event 9: area 502.
const char* const kRaidMaster = R"({"scenario": {
    "events/caravan_quest_schedule": {
        "1": {"event_id": 7, "area_id": 501, "raid_battle_area_id": 9501},
        "2": {"event_id": 9, "area_id": 502, "raid_battle_area_id": 9502}},
    "events/raid_quest_status_7": {"1": {"quest_id": 50101, "boss_type": 2, "item_id": 31}},
    "events/raid_quest_status_9": {"1": {"quest_id": 50101, "boss_type": 5, "item_id": 32}},
    "events/raid_event_option_7": {"1": {"event_item_id": 40, "raid_top_bgm": "bgm_raid_top"}}}})";

class RaidUtilityTest : public testing_support::GameDataTest {
protected:
    RaidUtilityTest()
    {
        CaravanQuestDataList::caravanQuestList.clear();
        CaravanQuestBattleCheerList::cheerList.clear();
        raid()->setEventID(0);
        raid()->setServerTime(0);
        loadMaster(kRaidMaster);
    }
    ~RaidUtilityTest() override
    {
        CaravanQuestDataList::caravanQuestList.clear();
        raid()->setEventID(0);
    }
    static RaidGlobal* raid() { return RaidGlobal::pInstance(); }
    static std::vector<CaravanQuestData>& quests() { return CaravanQuestDataList::caravanQuestList; }
};

} // namespace

TEST_F(RaidUtilityTest, EventsAreChosenByTheirAreasSchedule)
{
    EXPECT_FALSE(RaidGlobal::pInstance()->SetEventIDByAreaID(777));
    EXPECT_EQ(raid()->getEventID(), 0);
    EXPECT_TRUE(raid()->SetEventIDByAreaID(502));
    EXPECT_EQ(raid()->getEventID(), 9);
    EXPECT_FALSE(raid()->SetEventIDByRaidBattleAreaID(502));
    EXPECT_EQ(raid()->getEventID(), 9);
    EXPECT_TRUE(raid()->SetEventIDByRaidBattleAreaID(9501));
    EXPECT_EQ(raid()->getEventID(), 7);

    EXPECT_TRUE(RaidUtility::IsChangeRaidAreaID(501));
    EXPECT_FALSE(RaidUtility::IsChangeRaidAreaID(9501));
    EXPECT_TRUE(RaidUtility::IsRaidBattleArea(9501));
    EXPECT_FALSE(RaidUtility::IsRaidBattleArea(501));

    KvCommon::setServerClock(1767225600);
    EXPECT_EQ(raid()->UpdateServerTime(), 1767225600);
    EXPECT_EQ(raid()->getServerTime(), 1767225600);
    EXPECT_FLOAT_EQ(RaidUtility::GetHPGageWidth(), 150.f);
    EXPECT_FLOAT_EQ(RaidUtility::SCENECHANGE_FADE_TIME, 0.9f);
}

TEST_F(RaidUtilityTest, TheCurrentRecordDefaultsToTheFirst)
{
    EXPECT_EQ(RaidUtility::GetCurrentCaravanQuestData(), nullptr);  // nothing to default to
    EXPECT_FALSE(RaidUtility::IsOpenRaidQuest(50101));
    EXPECT_EQ(RaidUtility::GetRemainingTimeString(50101), "");
    quests() = {quest(7), quest(9)};

    EXPECT_EQ(RaidUtility::GetCurrentCaravanQuestData()->eventId, 7);
    EXPECT_EQ(raid()->getEventID(), 7);

    raid()->setEventID(9);
    EXPECT_EQ(RaidUtility::GetCurrentCaravanQuestData()->eventId, 9);
    EXPECT_EQ(RaidUtility::GetCurrentEventID(), 9);
    RaidUtility::UpdateCurrentCaravanQuestTension(4);
    EXPECT_EQ(quests()[1].tension, 4);
    EXPECT_TRUE(RaidUtility::IsEnableCaravanQuestData());

    // An unknown event reads the first record but stays the current event.
    raid()->setEventID(5);
    EXPECT_EQ(RaidUtility::GetCurrentCaravanQuestData()->eventId, 7);
    EXPECT_EQ(raid()->getEventID(), 5);
    EXPECT_FALSE(RaidUtility::IsEnableCaravanQuestData());
    RaidUtility::UpdateCurrentCaravanQuestTension(8);
    EXPECT_EQ(quests()[0].tension, 0);
    EXPECT_EQ(quests()[1].tension, 4);
}

TEST_F(RaidUtilityTest, ARaidQuestIsOpenUntilItsEntrysEndTime)
{
    quests() = {quest(7)};
    raid()->setServerTime(1000);
    const struct {
        int endTime;
        bool open;
    } cases[] = {{1000, true}, {999, false}, {-1, false}, {5000, true}};
    for (const auto& c : cases) {
        quests()[0].raidDataList = {entry(1, 99999), entry(2, c.endTime)};
        EXPECT_EQ(RaidUtility::IsOpenRaidQuest(50101), c.open) << c.endTime;
    }
    raid()->setServerTime(-2);
    quests()[0].raidDataList = {entry(2, -1)};
    EXPECT_FALSE(RaidUtility::IsOpenRaidQuest(50101));  // -1 is never open
    EXPECT_FALSE(RaidUtility::IsOpenRaidQuest(50199));  // no status row
    quests()[0].raidDataList.clear();
    EXPECT_FALSE(RaidUtility::IsOpenRaidQuest(50101));
}

TEST_F(RaidUtilityTest, TheRemainingTimeFillsTheHoursAndMinutesFormats)
{
    writeStrings("\"DIALOGITEMTEXT_123_0_135\" = \"%dh\";\n\"DIALOGITEMTEXT_124_0_135\" = \"%dm\";\n"
                 "\"DIALOGITEMTEXT_125_0_135\" = \"[%s|%s]\";\n");
    quests() = {quest(7)};
    raid()->setServerTime(100000);
    const struct {
        int secondsLeft;
        const char* text;
    } cases[] = {{7325, "[2h|2m]"}, {59, "[0h|0m]"}, {-4000, "[|-6m]"}, {3600, "[1h|0m]"}};
    for (const auto& c : cases) {
        quests()[0].raidDataList = {entry(2, 100000 + c.secondsLeft)};
        EXPECT_EQ(RaidUtility::GetRemainingTimeString(50101), c.text) << c.secondsLeft;
    }
    quests()[0].raidDataList = {entry(3, 0)};
    EXPECT_EQ(RaidUtility::GetCaravanQuestRaidData(50101), nullptr);
    EXPECT_EQ(RaidUtility::GetRemainingTimeString(50101), "");
}

TEST_F(RaidUtilityTest, ItemsMusicAndAddedEntriesFollowTheCurrentEvent)
{
    quests() = {quest(7), quest(9)};
    EXPECT_EQ(RaidUtility::GetUseQuestItemID(50101), 31);
    EXPECT_EQ(RaidUtility::GetUseQuestItemID(50199), 0);
    EXPECT_EQ(RaidUtility::GetUseDefaultItemID(), 40);
    EXPECT_EQ(RaidUtility::GetRaidTopBGMName(), "bgm_raid_top");

    CriManager::resetState();
    CriManager::sharedCriManager()->initializeADX();
    shell::AudioKit::clearCalls();
    RaidUtility::PlayRaidTopBGM();
    bool played = false;
    for (const auto& call : shell::AudioKit::callsTo("criAtomExPlayer_SetCueName")) {
        played = played || call.text == "bgm_raid_top";
    }
    EXPECT_TRUE(played);
    CriManager::sharedCriManager()->unInitializeADX();

    // A deep copy of the entry with its friends goes to the current record.
    CaravanQuestRaidData boss = entry(5, 1234);
    RaidFriendData helper;
    helper.userId = 42;
    helper.name = "Ally";
    boss.friends.push_back(helper);
    raid()->setEventID(9);
    RaidUtility::AddCaravanQuestRaidData(boss);
    boss.friends[0].name = "changed";
    ASSERT_EQ(quests()[1].raidDataList.size(), 1u);
    EXPECT_EQ(quests()[1].raidDataList[0].friends[0].name, "Ally");
    EXPECT_EQ(RaidUtility::GetCaravanQuestRaidData(50101), &quests()[1].raidDataList[0]);
    EXPECT_TRUE(quests()[0].raidDataList.empty());
    EXPECT_EQ(RaidUtility::FindCaravanQuestDataByEventID(8), nullptr);
}
