// Campaign, ticket, friend, badge, reward and rebirth lists.

#include <gtest/gtest.h>

#include "common/CCLocalizedString.h"
#include "data/BadgeData.h"
#include "data/CampaignDataList.h"
#include "data/DailyBattleResultInfo.h"
#include "data/DailyBattleRewardData.h"
#include "data/FriendList.h"
#include "data/GuerrillaQuestList.h"
#include "data/GuerrillaTicketQuestList.h"
#include "data/KvHttpResponseData.h"
#include "data/QuestTicketDataList.h"
#include "data/TransmigrationTreeList.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCClock.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;

picojson::value parse(const std::string& json)
{
    picojson::value v;
    EXPECT_TRUE(picojson::parse(v, json).empty()) << json;
    return v;
}

const int64_t kNow = 1700000000;

class ListsTest : public GameDataTest {
protected:
    void SetUp() override
    {
        writeStrings("\"KVGLOBALDATA_1852_0\" = \"%d min\";\n\"KVGLOBALDATA_1858_0\" = \"soon\";\n"
                     "\"KVGLOBALDATA_1918_0\" = \"x1.5\";\n\"KVGLOBALDATA_1953_0\" = \"%d min left\";\n"
                     "\"KVGLOBALDATA_1949_0\" = \"%d Hr(s) left\";\n\"KVGLOBALDATA_1847_0\" = \" Hr(s)\";\n");
        KvCommon::setServerClock(kNow);
        CampaignDataList::clear();
    }
    void TearDown() override
    {
        GuerrillaQuestList::clear();
        DailyBattleResultInfo::clear();
        engine::Clock::setTimeZoneOffset(zone);
    }
    void campaigns(const std::string& json) { CampaignDataList::parseCampaignData(parse(json).get<picojson::array>()); }

    const int zone = engine::Clock::timeZoneOffset();  // the machine's, put back after each test
};

// The remaining-time unit, shown after its count, agrees with it.
TEST_F(ListsTest, ACampaignsRemainingUnitAgreesWithItsCount)
{
    for (const auto& [left, unit] : {std::pair<int, const char*>{3600, " Hr"}, {7200, " Hrs"}}) {
        CampaignDataList::clear();
        campaigns("[{\"type\": 0, \"area_id\": 3, \"commence_date\": " + std::to_string(kNow - 10) +
                  ", \"complete_date\": " + std::to_string(kNow + left) + "}]");
        ASSERT_EQ(CampaignDataList::campaignDataList.size(), 1u);
        EXPECT_EQ(CampaignDataList::campaignDataList[0].remainText, unit) << left;
        EXPECT_EQ(std::string(CampaignDataList::getCampaignText(3)),
                  std::string("x1.5\u3000") + std::to_string(left / 3600) + unit + " left");
    }
}

TEST_F(ListsTest, CampaignsKeepOnlyBegunOnesWithTheirRemainingTime)
{
    campaigns("[{\"type\": 0, \"area_id\": 3, \"commence_date\": " + std::to_string(kNow - 10) +
              ", \"complete_date\": " + std::to_string(kNow + 59) + "}, {\"type\": 0, \"area_id\": 4,"
              " \"commence_date\": " + std::to_string(kNow - 10) + ", \"complete_date\": " + std::to_string(kNow + 60) +
              "}, {\"type\": 1, \"area_id\": 5, \"commence_date\": " + std::to_string(kNow + 1) +
              ", \"complete_date\": " + std::to_string(kNow + 999) + "}]");
    ASSERT_EQ(CampaignDataList::campaignDataList.size(), 2u);  // one second in the future: dropped
    const CampaignData& under = CampaignDataList::campaignDataList[0];
    EXPECT_EQ(under.remainCount, 0);
    EXPECT_EQ(under.remainText, "soon");
    EXPECT_EQ(CampaignDataList::campaignDataList[1].remainCount, 1);
    EXPECT_EQ(CampaignDataList::campaignDataList[1].remainText, "%d min");
    EXPECT_EQ(under.popupFile, "interface/sceneparts/CCBScenePartsCpPopUp09.ccbi");
    EXPECT_FLOAT_EQ(under.rate, 1.5f);
    EXPECT_EQ(std::string(CampaignDataList::getCampaignText(4)), "x1.5\u30001 min left");
    EXPECT_EQ(CampaignDataList::getCampaignText(9), nullptr);
    EXPECT_EQ(CampaignDataList::checkCampaignType(0, 3, 0, kNow), 0);
    EXPECT_EQ(CampaignDataList::checkCampaignType(0, 3, 0, kNow + 60), -1);
}

TEST_F(ListsTest, StaminaRateFollowsTheLastRecoveryCampaign)
{
    std::string active = "{\"type\": 301, \"commence_date\": " + std::to_string(kNow - 5) +
                         ", \"complete_date\": " + std::to_string(kNow + 500) + "}";
    std::string ended = "{\"type\": 300, \"commence_date\": " + std::to_string(kNow - 500) +
                        ", \"complete_date\": " + std::to_string(kNow - 5) + "}";
    campaigns("[" + active + ", " + ended + "]");
    EXPECT_FLOAT_EQ(CampaignDataList::getStaminaHealCampaignRate(), 1.0f);
    EXPECT_FALSE(CampaignDataList::getStaminaHealCampaignTime().active);
    campaigns("[" + ended + ", " + active + "]");
    EXPECT_FLOAT_EQ(CampaignDataList::getStaminaHealCampaignRate(), 2.0f);
    StaminaHealCampaignData heal = CampaignDataList::getStaminaHealCampaignTime();
    EXPECT_TRUE(heal.active);
    EXPECT_EQ(heal.popupFile, "interface/sceneparts/CCBScenePartsCpPopUp05.ccbi");
}

TEST_F(ListsTest, TicketsAndGuerrillaTickets)
{
    QuestTicketDataList::parseQuestTicketData(parse("{\"a\": {\"serialid\": \"T1\", \"count\": 2},"
                                                    " \"b\": {\"serialid\": \"T2\", \"start_time\": " +
                                                    std::to_string(kNow + 10) + "}}")
                                                  .get<picojson::object>());
    QuestTicketData t1 = QuestTicketDataList::getQuestTicketDist("T1");
    EXPECT_TRUE(t1.enabled);
    EXPECT_EQ(t1.start_time, -1);
    EXPECT_TRUE(GuerrillaTicketQuestList::isGuerrillaTicketEnabled("T1"));  // no start or end time
    EXPECT_FALSE(GuerrillaTicketQuestList::isGuerrillaTicketEnabled("T2"));
    EXPECT_FALSE(GuerrillaTicketQuestList::isGuerrillaTicketEnabled("none"));
    QuestTicketDataList::addQuestTicketCount("T9", 3);
    QuestTicketData t9 = QuestTicketDataList::getQuestTicketDist("T9");
    EXPECT_EQ(t9.count, 3);
    EXPECT_EQ(t9.max_count, 5);
    QuestTicketDataList::addQuestTicketCount("T1", 3);
    EXPECT_EQ(QuestTicketDataList::getQuestTicketCount("T1"), 5);

    GuerrillaTicketQuestList::clear();
    GuerrillaTicketQuestList::updateGuerrillaTicketData("G", kNow - 1, kNow + 1);
    EXPECT_TRUE(GuerrillaTicketQuestList::isGuerrillaTicketOpen("G"));
    GuerrillaTicketQuestList::updateGuerrillaTicketData("G", kNow - 1, kNow);
    EXPECT_FALSE(GuerrillaTicketQuestList::isGuerrillaTicketOpen("G"));
    EXPECT_EQ(GuerrillaTicketQuestList::guerrillaTicketList.size(), 1u);
}

// The time left of a running guerrilla quest, from the calendar fields of now and of its end.
TEST_F(ListsTest, GuerrillaTextTellsTheTimeLeftAcrossAMonthOrADayTurn)
{
    writeStrings("\"KVGLOBALDATA_1562_0\" = \"%d Month(s)\";\n\"KVGLOBALDATA_1565_0\" = \"%d days\";\n"
                 "\"KVGLOBALDATA_1568_0\" = \"%d Hr(s)\";\n\"KVGLOBALDATA_1571_0\" = \"%d min\";\n");
    engine::Clock::setTimeZoneOffset(0);
    const int64_t jan31At2350 = 1769903400;
    const int64_t jan15At1000 = 1768471200;
    const struct {
        int64_t now;
        int64_t end;
        const char* text;  // null: no text
    } cases[] = {
        {jan31At2350, jan31At2350 + 20 * 60, "20 min"},          // over the month's turn
        {jan15At1000, 1768640400, "1 days"},                     // Jan 17 09:00: 47 hours
        {jan15At1000, 1768480200, "2 Hrs"},                      // Jan 15 12:30
        {jan15At1000, 1774009800, "2 Months"},                   // Mar 20 12:30
        {jan15At1000, jan15At1000 + 30, nullptr},                // under a minute
        {jan15At1000, jan15At1000 - 1, nullptr},                 // ended
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end - c.now);
        KvCommon::setServerClock(c.now);
        GuerrillaQuestList::parseGuerrillaData(
            parse("[{\"commence_date\": 0, \"complete_date\": " + std::to_string(c.end) + ", \"area_id\": 3}]")
                .get<picojson::array>());
        const char* text = GuerrillaQuestList::getGuerrillaText();
        if (c.text) {
            ASSERT_NE(text, nullptr);
            EXPECT_STREQ(text, c.text);
        } else {
            EXPECT_EQ(text, nullptr);
        }
    }
}

TEST_F(ListsTest, FriendListIsStaleAfterAnHour)
{
    engine::Clock::setWallClockBase(kNow * 1000);
    GuestUserData fresh;
    fresh.newfriend = 1;
    FriendList::is_forceUpdate = false;
    FriendList::setFriendlist({fresh, GuestUserData(), fresh});
    EXPECT_EQ(BadgeData::getNewFriendsCount(), 2);
    host.advance(0);
    int stored = FriendList::last_updatetime;
    FriendList::last_updatetime = KvCommon::getUnixTime() - 3599;
    EXPECT_FALSE(FriendList::is_update());
    FriendList::last_updatetime = KvCommon::getUnixTime() - 3600;
    EXPECT_TRUE(FriendList::is_update());
    FriendList::last_updatetime = stored;
    EXPECT_EQ(FriendList::getFriendlist().size(), 3u);
}

TEST_F(ListsTest, BadgeCountsFromTheSaveData)
{
    loadSave("{\"player\": {\"stone\": 100, \"fstone\": 49}}");
    EXPECT_EQ(BadgeData::getCoinGachaCount(), 2);
    std::map<std::string, std::string>& free = save()->getSaveOptionData().gachaMap;
    free = {{"g1", std::to_string(kNow - 1) + "+1"}, {"g2", std::to_string(kNow + 100) + "+1"},
            {"g3", std::to_string(kNow - 1) + "+0"}};
    EXPECT_EQ(BadgeData::getFriendGachaCount(), 1);
}

TEST_F(ListsTest, DailyBattleRewardsTakeTheFirstKindPresent)
{
    engine::CCHttpRequest* request = new engine::CCHttpRequest();
    engine::CCHttpResponse response(request);
    std::string body = "{\"daily_battle_bonus\": {\"join\": {\"bonus_count\": 2, \"0\": {\"coin\": 3, \"gold\": 100},"
                       " \"1\": {\"monster\": 100000001}}, \"win\": {\"bonus_count\": 1, \"0\": {}}}}";
    std::vector<char> bytes(body.begin(), body.end());
    response.setResponseData(&bytes);
    KvHttpResponseData reply(&response);
    EXPECT_TRUE(DailyBattleResultInfo::saveByServerData(&reply));
    ASSERT_EQ(DailyBattleResultInfo::getJoinData->count(), 2u);
    auto* gold = static_cast<DailyBattleRewardData*>(DailyBattleResultInfo::getJoinData->objectAtIndex(0));
    EXPECT_EQ(gold->getRewardType(), 1);
    EXPECT_EQ(gold->getCount(), 100);
    auto* monster = static_cast<DailyBattleRewardData*>(DailyBattleResultInfo::getJoinData->objectAtIndex(1));
    EXPECT_EQ(monster->getRewardType(), 4);
    EXPECT_EQ(monster->getId(), 100000001);
    auto* none = static_cast<DailyBattleRewardData*>(DailyBattleResultInfo::getWinData->objectAtIndex(0));
    EXPECT_EQ(none->getRewardType(), 0);
    DailyBattleResultInfo::clear();
    // A count far past the entries sent reads only the entries the group can hold.
    body = "{\"daily_battle_bonus\": {\"win\": {\"bonus_count\": 2147483647, \"0\": {\"gold\": 5}, \"1\": {}}}}";
    bytes.assign(body.begin(), body.end());
    engine::CCHttpResponse huge(request);
    huge.setResponseData(&bytes);
    KvHttpResponseData hugeReply(&huge);
    EXPECT_TRUE(DailyBattleResultInfo::saveByServerData(&hugeReply));
    EXPECT_EQ(DailyBattleResultInfo::getWinData->count(), 2u);
    request->release();
}

TEST_F(ListsTest, RebirthChainEndsWithTheKindThatHasNoRebirth)
{
    // Each kind its own catalogue number; 200000003 is a variant of 100000003 (the same number).
    auto kind = [](int id, int no) {
        std::string row = testing_support::slimeJson(id);
        return row.replace(row.find("\"no\": 7"), 7, "\"no\": " + std::to_string(no));
    };
    loadMaster("{\"character\": {\"monster_data\": {" + kind(100000001, 1) + "," + kind(100000002, 2) + "," +
               kind(100000003, 3) + "," + kind(200000003, 3) +
               "}, \"transmigration_data\": {\"100000001\": {\"material_01\": 100000003, \"material_02\": 0,"
               " \"material_03\": 0, \"material_04\": 0, \"material_05\": 0, \"trans_id\": 100000002},"
               " \"100000002\": {\"material_01\": 0, \"material_02\": 0, \"material_03\": 0, \"material_04\": 0,"
               " \"material_05\": 0, \"trans_id\": 100000003}}}, \"user\": {}}");
    loadSave("{\"monster\": {\"0001\": {\"serialid\": 100000001}, \"0002\": {\"serialid\": 100000003},"
             " \"0004\": {\"serialid\": 100000003}, \"0005\": {\"serialid\": 200000003}}}");
    TransmigrationTreeList::load(-1, 100000001);
    ASSERT_EQ(TransmigrationTreeList::transmigrationList.size(), 3u);
    const TransmigrationData& first = TransmigrationTreeList::transmigrationList[0];
    EXPECT_TRUE(first.hasTransmigration);
    EXPECT_EQ(first.materialCount, 1);
    EXPECT_EQ(first.materials[0].count, 3);  // the variant counts: owned by catalogue number
    EXPECT_EQ(first.ownedCount, 1);
    EXPECT_EQ(TransmigrationTreeList::transmigrationList[2].transmigrationId, 0);

    TransmigrationData owned = TransmigrationTreeList::getTransmigrationDataByInventoryId(1);
    EXPECT_EQ(owned.inventoryId, 1);
    EXPECT_FALSE(owned.fromSerialId);
    EXPECT_EQ(owned.libraryState, 2);
}

} // namespace
