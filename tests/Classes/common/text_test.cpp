// Text helpers, number formatting, relative times, and the guest and mail records.

#include <gtest/gtest.h>

#include "common/CCTime_t.h"
#include "common/GuestUserData.h"
#include "common/MailData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;

picojson::object parseObject(const std::string& json)
{
    picojson::value v;
    std::string error = picojson::parse(v, json);
    EXPECT_TRUE(error.empty()) << error;
    return v.is<picojson::object>() ? v.get<picojson::object>() : picojson::object();
}

TEST(KvCommonText, SplitReplaceAndCount)
{
    EXPECT_EQ(KvCommon::split("a,b", ","), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(KvCommon::split("abc", ","), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(KvCommon::split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(KvCommon::split("", ","), (std::vector<std::string>{""}));

    std::string s = "aXbXX";
    KvCommon::strReplace(s, "X", "XY");  // continues after each insertion
    EXPECT_EQ(s, "aXYbXYXY");
    std::string unchanged = "abc";
    KvCommon::strReplace(unchanged, "", "z");
    EXPECT_EQ(unchanged, "abc");
    std::string words = "aaaa";
    EXPECT_EQ(KvCommon::strWordCount(words, "aa"), 2);

    // A break at the start position is dropped, and one of each adjacent pair.
    std::string lines = "\nab\n\ncd\n";
    EXPECT_EQ(KvCommon::countString(lines, 0, "\n"), 3);
    EXPECT_EQ(lines, "ab\n\ncd\n");

    std::string both = "a\nb\r\nc";
    EXPECT_EQ(KvCommon::getEndLineCode(both), "\r\n");
    std::string cr = "a\rb";
    EXPECT_EQ(KvCommon::getEndLineCode(cr), "\r");
    KvCommon::strReplaceEndLineCode(both, "|");
    EXPECT_EQ(both, "a\nb|c");
    EXPECT_EQ(KvCommon::convertBreakLine("a\\nb"), "a\nb");
    EXPECT_TRUE(KvCommon::isNumber("0123"));
    EXPECT_FALSE(KvCommon::isNumber(""));
    EXPECT_FALSE(KvCommon::isNumber("12a"));
}

TEST(KvCommonText, NumbersBytesAndLineBreaks)
{
    EXPECT_EQ(KvCommon::stringThousandsSeparator(1234567), "1,234,567");
    EXPECT_EQ(KvCommon::stringThousandsSeparator(999), "999");
    EXPECT_EQ(KvCommon::stringThousandsSeparator(1000, true), "USD 1,000");
    EXPECT_EQ(KvCommon::stringThousandsSeparator(-123), "-123");  // digits only are grouped
    EXPECT_EQ(KvCommon::stringThousandsSeparator(-1234), "-1,234");
    EXPECT_EQ(KvCommon::stringThousandsSeparator(1234.5, false), "1,234.5");
    EXPECT_EQ(KvCommon::stringThousandsSeparatorUserId("123456789"), "123 456 789");

    struct Case {
        unsigned char lead;
        int length;
    };
    for (Case c : {Case{0x41, 1}, Case{0x80, 1}, Case{0xC2, 2}, Case{0xDF, 2}, Case{0xE3, 3}, Case{0xF0, 4},
                   Case{0xF8, 5}, Case{0xFC, 6}, Case{0xFE, 1}}) {
        EXPECT_EQ(KvCommon::getCharByte(c.lead), c.length) << int(c.lead);
    }

    std::string at38 = std::string(38, 'a') + " " + std::string(5, 'b');
    EXPECT_EQ(KvCommon::getLineBreakerProcessedMessage(at38.c_str()), std::string(38, 'a') + "\n" + "bbbbb");
    std::string earlier = std::string(10, 'a') + " " + std::string(40, 'b');
    EXPECT_EQ(KvCommon::getLineBreakerProcessedMessage(earlier.c_str()),
              std::string(10, 'a') + "\n" + std::string(40, 'b'));
}

class KvCommonRecords : public GameDataTest {
protected:
    void SetUp() override
    {
        writeStrings("\"KVCOMMON_2707_0\" = \"min\";\n\"KVCOMMON_2709_0\" = \"%d min ago\";\n"
                     "\"KVCOMMON_2716_0\" = \"hr\";\n\"KVCOMMON_2717_0\" = \"%d Hr(s) ago\";\n"
                     "\"KVCOMMON_2723_0\" = \"day\";\n\"KVCOMMON_2724_0\" = \"%d Day(s) ago\";\n");
        loadMonsters(testing_support::slimeJson());
    }
};

TEST_F(KvCommonRecords, RelativeTimes)
{
    struct Case {
        int seconds;
        const char* number;
        const char* unit;
        const char* text;
    };
    for (Case c : {Case{-120, "0", "min", "0 min ago"}, Case{59 * 60 + 59, "59", "min", "59 min ago"},
                   Case{60 * 60, "1", "hr", "1 Hr ago"}, Case{3 * 3600, "3", "hr", "3 Hrs ago"},
                   Case{1440 * 60, "1", "day", "1 Day ago"}, Case{3 * 86400, "3", "day", "3 Days ago"}}) {
        std::string number, unit;
        std::string text = KvCommon::getLastPlayTimeStr(1000000, 1000000 + c.seconds, &number, &unit);
        EXPECT_EQ(number, c.number) << c.seconds;
        EXPECT_EQ(unit, c.unit) << c.seconds;
        EXPECT_EQ(text, c.text) << c.seconds;
    }
}

std::string user(int id, int friendType, int serial = 100000001)
{
    return "{\"usrId\": " + std::to_string(id) + ", \"name\": \"u" + std::to_string(id) + "\", \"friend\": " +
           std::to_string(friendType) + ", \"leader\": {\"serialid\": " + std::to_string(serial) +
           ", \"lv\": 50, \"exp\": 7, \"key_id\": 3, \"nick_name\": \"\", \"skill_ids\": [9, \"x\", 8]},"
           " \"newfriend\": 1, \"friend_active\": 1700000000}";
}

TEST_F(KvCommonRecords, GuestsKeepFriendsAndTheFirstFiveOthers)
{
    std::string json = "{";
    for (int i = 1; i <= 7; ++i) {
        json += "\"s" + std::to_string(i) + "\": " + user(100 + i, 0) + ",";
    }
    json += "\"f1\": " + user(201, 1) + ", \"f2\": " + user(202, 2) + ", \"x0\": " + user(0, 1) +
            ", \"x1\": " + user(300, 1, 0) + ", \"x2\": 5}";
    std::vector<GuestUserData> out;
    KvCommon::parseGuestUserData(out, parseObject(json));
    std::vector<int> ids;
    for (const GuestUserData& g : out) {
        ids.push_back(g.userId);
    }
    EXPECT_EQ(ids, (std::vector<int>{201, 202, 101, 102, 103, 104, 105}));

    const GuestUserData& g = out[0];
    EXPECT_EQ(g.leader.name, "Slime");
    EXPECT_EQ(g.leader.max_hp, g.leader.now_hp);
    EXPECT_EQ(g.leader.max_hp, 200);  // level 50 of 50
    EXPECT_EQ(g.leader.friendType, 1);
    EXPECT_EQ(g.leader.inventoryId, 3);
    EXPECT_EQ((std::vector<int>(g.leader.skill, g.leader.skill + 4)), (std::vector<int>{9, 8, -1, -1}));
    EXPECT_EQ(g.newfriend, 1);

    GuestUserData copy = g;
    copy.leader.mpPlus = 4;
    engine::CCDictionary* d = KvCommon::convertGuestUserData(&copy);
    EXPECT_EQ(d->intForKey("userId"), 201);
    EXPECT_EQ(d->intForKey("friend_type"), 1);
    EXPECT_EQ(d->objectForKey("friend_count"), nullptr);
    auto* leader = static_cast<engine::CCDictionary*>(d->objectForKey("leader"));
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->intForKey("mpPlus"), 4);
    EXPECT_EQ(leader->intForKey("skill3"), -1);
    auto* active = dynamic_cast<CCTime_t*>(d->objectForKey("friend_active"));
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->getTime(), 1700000000);
}

TEST_F(KvCommonRecords, MailsKeepEveryEntryAndOnlyTypesTwoAndThreeCarryTheSender)
{
    std::vector<MailData> out;
    KvCommon::parseMailData(out, parseObject("{\"a\": {\"type\": 1, \"text\": \"hi\", \"mail_id\": \"m1\", \"user\": " +
                                             user(5, 1) + "}, \"b\": {\"type\": 2, \"user\": " + user(6, 0) +
                                             ", \"point\": 30, \"reward\": 0}, \"c\": []}"));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].user.userId, 0);
    EXPECT_EQ(out[1].user.userId, 6);
    EXPECT_EQ(out[1].user.point, 30);
    EXPECT_EQ(out[1].user.leader.name, "");  // nothing from the master data
    EXPECT_EQ(out[2].type, 0);

    engine::CCDictionary* first = KvCommon::convertMailData(&out[0]);
    EXPECT_EQ(first->objectForKey("user"), nullptr);
    EXPECT_EQ(first->stringForKey("text"), "hi");
    engine::CCDictionary* second = KvCommon::convertMailData(&out[1]);
    ASSERT_NE(second->objectForKey("user"), nullptr);
}

TEST_F(KvCommonRecords, AMailTimePastTheIntRangeIsKeptWhole)
{
    std::vector<MailData> out;
    KvCommon::parseMailData(out, parseObject("{\"a\": {\"type\": 1, \"time\": 4102444800}}"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].time, int64_t{4102444800});
    auto* time = dynamic_cast<CCTime_t*>(KvCommon::convertMailData(&out[0])->objectForKey("time"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getTime(), 4102444800L);
}

} // namespace
