// The real-time matching messages: every body's keys and JSON kinds (the peer reads them
// strictly), the typed battle code in both of its forms, and the readers of the channel's
// "matchedbattlecode" and "receivedbattlecode".

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "common/KvCommon.h"
#include "data/JsonUtil.h"
#include "data/PvpInfo.h"
#include "support/GameDataTest.h"

namespace ccb_test {
namespace {

using Message = PvpRealTimeMessage;

// 's' text, 'n' number, 'b' boolean, 'a' array, 'o' object.
char kindOf(const picojson::value& v)
{
    if (v.is<std::string>()) return 's';
    if (v.is<bool>()) return 'b';
    if (v.is<double>()) return 'n';
    if (v.is<picojson::array>()) return 'a';
    if (v.is<picojson::object>()) return 'o';
    return '?';
}

// "key:kind" for every member, nested objects as "outer.inner:kind".
std::vector<std::string> shape(const picojson::object& o, const std::string& prefix = "")
{
    std::vector<std::string> out;
    for (const auto& member : o) {
        out.push_back(prefix + member.first + ":" + kindOf(member.second));
        if (member.second.is<picojson::object>()) {
            for (const std::string& inner : shape(member.second.get<picojson::object>(), prefix + member.first + ".")) {
                out.push_back(inner);
            }
        }
    }
    return out;
}

class PvpRealTimeMessageTest : public testing_support::GameDataTest {
protected:
    PvpRealTimeMessageTest()
    {
        loadSave(R"({"player": {"usrId": 10001, "rank": 42}})");
        loadMaster(R"({"metadata": {"version": "7.1"}})");
        KvCommon::m_userKeyData = {"10001", "uuid-1"};
        setup = PvpSetupManager::createInstance();
        setup->battleKind = 1;
        setup->setLevelSyncFlag(2);
        setup->setLevelSyncVal(40);
        setup->setTimerCounter(60);
        setup->setTwiceHPFlag(false);
        setup->setBlockDupulicateMonster(true);
        setup->setBlockNonFriend(false);
        setup->setNowPartyDuplicateMonster(true);
        setup->setSelectedSlot(2);
        setup->setBattleTag("tag-9");
        setup->setBattleId(777);
        setup->playerParties[2].members[0].lv = 55;
        setup->playerParties[2].members[0].serialid = 100000003;
        PvpInfo::setMasterUser(false);
    }
    ~PvpRealTimeMessageTest() override
    {
        PvpSetupManager::deleteInstance();
        KvCommon::m_userKeyData = {};
    }
    PvpSetupManager* setup = nullptr;
};

TEST_F(PvpRealTimeMessageTest, EveryBodyCarriesExactlyItsKeysWithTheirKinds)
{
    const std::vector<std::string> device = {"device:s", "deviceId:s", "masterdataversion:s", "version:s"};
    struct Case {
        const char* uri;
        std::function<picojson::object()> make;
        std::vector<std::string> keys;  // besides the device keys where flagged
        bool deviceKeys;
    };
    const std::vector<int> friends = {3, 5};
    const std::vector<Case> cases = {
        {"requestbattlecode", [&] { return Message::createRequestBattleCodeData("00012345", friends); },
         {"battlecode:s", "battleinfo:o", "battleinfo.battleKind:n", "battleinfo.friendList:a",
          "battleinfo.friendOnly:n", "battleinfo.isBlockDuplicateMonster:n", "battleinfo.isHpTwice:n",
          "battleinfo.limitLevel:n", "battleinfo.waittime:n", "friendList:a", "myinfo:o", "myinfo.leader:o",
          "myinfo.leader.lv:n", "myinfo.leader.serialId:n", "myinfo.rank:n", "myinfo.userId:n", "uri:s"},
         true},
        {"checkbattlecode", [] { return Message::createCheckBattleCodeData("123"); },
         {"battlecode:s", "myinfo:o", "myinfo.isPartyDuplicateMons:n", "myinfo.leader:o", "myinfo.leader.lv:n",
          "myinfo.leader.serialId:n", "myinfo.rank:n", "myinfo.userId:n", "uri:s"},
         true},
        {"battlerequest", [] { return Message::createBattleRequest("00012345"); },
         {"battlecode:s", "isMaster:n", "uri:s", "userId:s"}, false},
        {"battlerequest", [] { return Message::createReBattleRequest("battlerequest"); },
         {"battlecode:b", "isMaster:n", "isReBattle:n", "uri:s", "userId:s"}, false},
        {"battlerequestcancel", [] { return Message::createReBattleRequest("battlerequestcancel"); },
         {"battlecode:b", "isMaster:n", "isReBattle:n", "uri:s", "userId:s"}, false},
        {"deckselected", [] { return Message::createDeckSelected(); },
         {"battleTag:s", "partyslot:n", "uri:s", "userId:n"}, false},
        {"battleconfirm", [] { return Message::createBattleConfirm(true); },
         {"battleTag:s", "confirm:n", "uri:s", "userId:n"}, false},
        {"sendbattleid", [] { return Message::createSendBattleId(); },
         {"battleTag:s", "battle_id:n", "uri:s", "userId:n"}, false},
        {"battlepreparecomplete", [] { return Message::createBattlePrepareComplete(); },
         {"battleTag:s", "uri:s", "userId:n", "waittime:n"}, false},
        {"battleResult", [] { return Message::createBattleResult(1); },
         {"battleTag:s", "result:n", "uri:s", "userId:s"}, false},
    };
    for (const Case& c : cases) {
        picojson::object body = c.make();
        std::vector<std::string> expected = c.keys;
        if (c.deviceKeys) {
            expected.insert(expected.end(), device.begin(), device.end());
        }
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> actual = shape(body);
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected) << c.uri;
        EXPECT_EQ(body["uri"].get<std::string>(), c.uri);
    }
}

TEST_F(PvpRealTimeMessageTest, BodiesCarryTheSessionAndThePlayer)
{
    picojson::object request = Message::createRequestBattleCodeData("00012345", {3, 5});
    EXPECT_EQ(request["battlecode"].get<std::string>(), "00012345");
    EXPECT_EQ(request["deviceId"].get<std::string>(), "uuid-1");
    EXPECT_EQ(request["masterdataversion"].get<std::string>(), "7.1");
    EXPECT_EQ(JsonUtil::serialize(request["friendList"]), "[3,5]");
    const picojson::object& info = request["battleinfo"].get<picojson::object>();
    EXPECT_EQ(JsonUtil::serialize(picojson::value(info)),
              R"({"battleKind":102,"friendList":[3,5],"friendOnly":0,"isBlockDuplicateMonster":1,)"
              R"("isHpTwice":0,"limitLevel":40,"waittime":60})");
    EXPECT_EQ(JsonUtil::serialize(request["myinfo"]), R"({"leader":{"lv":55,"serialId":100000003},"rank":42,"userId":10001})");

    picojson::object check = Message::createCheckBattleCodeData("123");
    EXPECT_EQ(check["myinfo"].get<picojson::object>().at("isPartyDuplicateMons").get<double>(), 1);

    picojson::object battleRequest = Message::createBattleRequest("00012345");
    EXPECT_EQ(battleRequest["userId"].get<std::string>(), "10001");
    EXPECT_EQ(battleRequest["isMaster"].get<double>(), 0);
    PvpInfo::setMasterUser(true);
    EXPECT_EQ(Message::createBattleRequest("x")["isMaster"].get<double>(), 1);

    EXPECT_EQ(JsonUtil::serialize(picojson::value(Message::createDeckSelected())),
              R"({"battleTag":"tag-9","partyslot":2,"uri":"deckselected","userId":10001})");
    EXPECT_EQ(Message::createBattleConfirm(false)["confirm"].get<double>(), 0);
    EXPECT_EQ(Message::createSendBattleId()["battle_id"].get<double>(), 777);
    EXPECT_EQ(Message::createBattlePrepareComplete()["waittime"].get<double>(), 60);
    EXPECT_EQ(Message::createBattleResult(2)["result"].get<double>(), 2);
}

TEST_F(PvpRealTimeMessageTest, TypedCodeGoesToTheServerAsItsValueAndToTheChannelWithEightDigits)
{
    struct Case {
        const char* typed;
        int value;
        const char* channel;
    } cases[] = {
        {"123", 123, "00000123"},
        {"00012345", 12345, "00012345"},
        {"12345678", 12345678, "12345678"},
        {"abc", 0, "00000000"},
        {"", 0, "00000000"},
        {"12a4", 12, "00000012"},
        {"99999999999", 2147483647, "2147483647"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Message::battleCodeValue(c.typed), c.value) << c.typed;
        EXPECT_EQ(Message::createCheckBattleCodeData(c.typed)["battlecode"].get<std::string>(), c.channel) << c.typed;
    }
}

TEST_F(PvpRealTimeMessageTest, MatchedBattleCodeReadsTheLimitLevelOnlyForTheLevelCap)
{
    struct Case {
        int kind;
        int limit;
    } cases[] = {{102, 40}, {101, 0}, {100, 0}, {202, 40}};
    for (const Case& c : cases) {
        picojson::value v;
        ASSERT_TRUE(JsonUtil::parse(R"({"uri": "matchedbattlecode", "battleinfo": {"waittime": 60.9, "isHpTwice": 1,
            "battleKind": )" + std::to_string(c.kind) + R"(, "limitLevel": 40}, "rivalinfo": {"userId": 20002,
            "leader": {"lv": 33, "serialId": 5}}})", v));
        Message::MatchedBattleCode m = Message::readMatchedBattleCode(v.get<picojson::object>());
        EXPECT_EQ(m.limitLevel, c.limit) << c.kind;
        EXPECT_EQ(m.battleKind, c.kind);
        EXPECT_EQ(m.waittime, 60);
        EXPECT_EQ(m.isHpTwice, 1);
        EXPECT_EQ(m.rivalUserId, 20002);
        EXPECT_EQ(m.rivalLeaderLv, 33);
    }
    // Missing or mistyped members read 0.
    picojson::value bad;
    ASSERT_TRUE(JsonUtil::parse(R"({"battleinfo": "x", "rivalinfo": {"leader": []}})", bad));
    Message::MatchedBattleCode m = Message::readMatchedBattleCode(bad.get<picojson::object>());
    EXPECT_EQ(m.battleKind, 0);
    EXPECT_EQ(m.rivalUserId, 0);
    EXPECT_EQ(m.rivalLeaderLv, 0);
}

TEST_F(PvpRealTimeMessageTest, ReceivedBattleCodeKeepsAnExpiryBeyondThirtyTwoBits)
{
    picojson::value v;
    ASSERT_TRUE(JsonUtil::parse(
        R"({"battlecode": "00012345", "expiredate": 4102444800, "expiretime": 600, "friend_list": [1, "x", 2.5]})", v));
    Message::ReceivedBattleCode code = Message::readReceivedBattleCode(v.get<picojson::object>());
    EXPECT_EQ(code.battlecode, "00012345");
    EXPECT_EQ(code.expiredate, int64_t{4102444800});
    EXPECT_EQ(code.expiretime, 600);
    EXPECT_EQ(Message::readIdList(v.get<picojson::object>(), "friend_list"), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Message::readIdList(v.get<picojson::object>(), "matched_list").empty());
}

} // namespace
} // namespace ccb_test
