// Helper selection: the list request's body, when entering fetches the list, the reply's
// helpers and departing parties, and the reload cool-down.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/BattleManager.h"
#include "ccb/scene/CCBSceneQuestFriendsHelp.h"
#include "common/KvCommon.h"
#include "data/FriendHelpList.h"
#include "data/QuestFriendsHelpSubInfo.h"

namespace ccb_test {
namespace {

picojson::object parseObject(const std::string& json)
{
    picojson::value v;
    picojson::parse(v, json);
    return v.get<picojson::object>();
}

GuestUserData helper(int userId, int friendType)
{
    GuestUserData g;
    g.userId = userId;
    g.friendType = friendType;
    g.leader.serialid = 100000001;
    return g;
}

class QuestFriendsHelpTest : public testing_support::GameDataTest {
protected:
    QuestFriendsHelpTest()
    {
        loadMonsters(testing_support::slimeJson());
        reset();
    }
    ~QuestFriendsHelpTest() override
    {
        reset();
        QuestFriendsHelpSubInfo::setBackScene("");
    }
    static void reset()
    {
        FriendHelpList::clear();
        CCBSceneQuestFriendsHelp::m_isLoad = false;
        for (int& flag : CCBSceneQuestFriendsHelp::s_bSelectEnablePT) {
            flag = 0;
        }
    }
};

TEST_F(QuestFriendsHelpTest, TheListBodyNamesTheHighestPartyLevelAndTheQuest)
{
    picojson::object none = CCBSceneQuestFriendsHelp::createListPostData();
    EXPECT_EQ(none["maxLv"].get<double>(), 1) << "no parties: at least 1";
    EXPECT_EQ(none["quest_id"].get<double>(), -1) << "no quest info";

    loadSave(R"({"monster": {"0003": {"serialid": 100000001, "lv": 12}, "0004": {"serialid": 100000001, "lv": 33},
                             "0009": {"serialid": 100000001, "lv": 48}},
                 "team": {"0000": {"leader": 3, "member1": -1, "member2": -1, "member3": -1, "member4": -1},
                          "0004": {"leader": -1, "member1": -1, "member2": -1, "member3": -1, "member4": 4},
                          "0005": {"leader": 9, "member1": -1, "member2": -1, "member3": -1, "member4": -1}},
                 "questInfo": {"area": 9501, "quest": 95010101}})");
    picojson::object body = CCBSceneQuestFriendsHelp::createListPostData();
    EXPECT_EQ(body["maxLv"].get<double>(), 33) << "slot 5 is no party";
    EXPECT_EQ(body["quest_id"].get<double>(), 95010101);
    EXPECT_EQ(body.size(), 2u);
}

TEST_F(QuestFriendsHelpTest, EnteringFetchesUnlessAFreshListWithEnoughStrangersIsCached)
{
    const int64_t now = 1700000000;
    EXPECT_TRUE(CCBSceneQuestFriendsHelp::isListFetchDue(false, now)) << "nothing cached";
    FriendHelpList::guestList = {helper(1, 0), helper(2, 0), helper(3, 1), helper(4, 1)};
    FriendHelpList::lastReloadTime = static_cast<int>(now - 10);
    EXPECT_TRUE(CCBSceneQuestFriendsHelp::isListFetchDue(false, now)) << "two strangers only";
    FriendHelpList::guestList.push_back(helper(5, 0));
    EXPECT_FALSE(CCBSceneQuestFriendsHelp::isListFetchDue(false, now)) << "from the map list: the cache";
    EXPECT_TRUE(CCBSceneQuestFriendsHelp::isListFetchDue(true, now)) << "from the quest dial: always";
    FriendHelpList::lastReloadTime = static_cast<int>(now - 3600);
    EXPECT_TRUE(CCBSceneQuestFriendsHelp::isListFetchDue(false, now)) << "an hour old";
    CCBSceneQuestFriendsHelp::m_isLoad = true;
    FriendHelpList::guestList = {helper(1, 0)};
    FriendHelpList::lastReloadTime = static_cast<int>(now - 10);
    EXPECT_FALSE(CCBSceneQuestFriendsHelp::isListFetchDue(false, now)) << "fetched on this visit";
}

TEST_F(QuestFriendsHelpTest, TheReplyReplacesTheHelpersAndNamesTheDepartingParties)
{
    for (int& flag : CCBSceneQuestFriendsHelp::s_bSelectEnablePT) {
        flag = 7;
    }
    KvCommon::m_serverTime = 1700000123;
    FriendHelpList::guestList = {helper(99, 1)};
    CCBSceneQuestFriendsHelp::applyListReply(parseObject(R"({
        "userlist": {"0": {"usrId": 11, "name": "Ann", "friend": 1, "leader": {"serialid": 100000001, "lv": 9}},
                     "1": {"usrId": 12, "name": "Bob", "friend": 0, "leader": {"serialid": 100000001, "lv": 4}}},
        "ex_enable": {"party1": 1, "party2": 0, "party3": 1}})"));
    ASSERT_EQ(FriendHelpList::guestList.size(), 2u);
    EXPECT_EQ(FriendHelpList::lastReloadTime, 1700000123);
    const int expected[5] = {1, 0, 1, 7, 7};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(CCBSceneQuestFriendsHelp::s_bSelectEnablePT[k], expected[k]) << "party " << k + 1;
    }
}

TEST_F(QuestFriendsHelpTest, ReloadWorksAgainOnlyAfterTenSeconds)
{
    const int64_t at = 1700000000;
    EXPECT_FALSE(CCBSceneQuestFriendsHelp::isReloadCoolDownOver(at, at + 9));
    EXPECT_TRUE(CCBSceneQuestFriendsHelp::isReloadCoolDownOver(at, at + 10));
    EXPECT_TRUE(CCBSceneQuestFriendsHelp::isReloadCoolDownOver(int64_t{1} << 33, (int64_t{1} << 33) + 10))
        << "past 2038";
}

TEST_F(QuestFriendsHelpTest, AChoiceStoresTheHelperForTheDeparture)
{
    loadSave(R"({"questInfo": {"area": 1001, "quest": 10010101, "selectFriend": 0, "selectFriendType": 0}})");
    GuestUserData mika = helper(20004, 1);
    mika.name = "Mika";
    mika.region = 2;
    mika.rank = 12;
    mika.friend_max = 30;
    mika.leader.lv = 15;
    FriendHelpList::guestList = {helper(20011, 0), mika};
    EXPECT_FALSE(CCBSceneQuestFriendsHelp::chooseHelper(555, 0)) << "not offered";
    SaveQuestInfoData quest;
    ASSERT_TRUE(save()->getQuestInfoData(&quest));
    EXPECT_EQ(quest.selectFriend, 0);

    ASSERT_TRUE(CCBSceneQuestFriendsHelp::chooseHelper(20004, 1));
    EXPECT_EQ(BattleManager::sharedBattleManager()->getSupportFriendID(), 20004);
    ASSERT_TRUE(save()->getQuestInfoData(&quest));
    EXPECT_EQ(quest.selectFriend, 20004);
    EXPECT_EQ(quest.selectFriendType, 1);
    EXPECT_EQ(quest.quest, 10010101) << "the rest of the selection kept";
    SaveFriendData record;
    ASSERT_TRUE(save()->getFriendData("20004", &record, false));
    EXPECT_EQ(record.usrId, 20004);
    EXPECT_EQ(record.name, "Mika");
    EXPECT_EQ(record.region, 2);
    EXPECT_EQ(record.rank, 12);
    EXPECT_EQ(record.friendMax, 30);
    EXPECT_EQ(record.tutorial, 100);
    EXPECT_EQ(record.leader.serialid, 100000001);
    EXPECT_EQ(record.leader.lv, 15);
}

TEST_F(QuestFriendsHelpTest, BackThroughTheDepartureLeadsToTheListTheQuestCameFrom)
{
    const struct {
        const char* back;
        int area;
        const char* expected;
    } cases[] = {
        {"CCBSceneQuestStart.ccbi", 950, "CCBSceneExtraMapList.ccbi"},
        {"CCBSceneQuestStart.ccbi", 899, "CCBSceneQuest.ccbi"},
        {"CCBSceneQuestStart.ccbi", 1000, "CCBSceneQuest.ccbi"},
        {"CCBSceneExtraMapList.ccbi", 15, "CCBSceneExtraMapList.ccbi"},
    };
    for (const auto& c : cases) {
        QuestFriendsHelpSubInfo::setBackScene(c.back);
        SaveQuestInfoData quest;
        quest.area = c.area;
        save()->setQuestInfoData(&quest);
        EXPECT_EQ(CCBSceneQuestFriendsHelp::getBackSceneFile(), c.expected) << c.back << " " << c.area;
    }
}

class QuestFriendsHelpServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        loadMonsters(testing_support::slimeJson());
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        loadSave(R"({"player": {"usrId": 10001, "stamina": 3, "staminaMax": 30}})");
        writeScene("CCBSceneQuestFriendsHelp.ccbi");
        scene = runScene("CCBSceneQuestFriendsHelp.ccbi");
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override
    {
        SceneServerTest::TearDown();
        FriendHelpList::clear();
    }
    TestScene* scene = nullptr;
};

TEST_F(QuestFriendsHelpServerTest, TheServerAcceptsTheListBodyAndItsReplyFillsTheHelperList)
{
    scene->onAnswer = [](const KvHttpResponseData& reply) {
        CCBSceneQuestFriendsHelp::applyListReply(reply.getRoot().get<picojson::object>());
    };
    const picojson::object body = CCBSceneQuestFriendsHelp::createListPostData();
    ASSERT_EQ(scene->httpRequest("load/userfriendlist", &body, scene, callfuncND_selector(TestScene::onReply)), 1);
    ASSERT_TRUE(waitFor([&] { return !scene->replyCodes.empty(); }));
    EXPECT_EQ(scene->replyCodes, (std::vector<int>{1}));
    EXPECT_EQ(FriendHelpList::guestList.size(), 3u);
    EXPECT_EQ(FriendHelpList::getJointStruggleCount(), 2);
    const std::string log = server.command(R"({"cmd": "log"})");
    EXPECT_NE(log.find(R"("api":"load/userfriendlist")"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("maxLv":1,"quest_id":-1)"), std::string::npos) << "the body is logged: " << log;
    const int expected[5] = {1, 1, 0, 1, 1};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(CCBSceneQuestFriendsHelp::s_bSelectEnablePT[k], expected[k]) << "party " << k + 1;
    }
}

TEST_F(QuestFriendsHelpServerTest, TheServerTakesAFriendDeletionByUserId)
{
    picojson::object named;
    named["usrId"] = picojson::value(20004.0);
    picojson::object body;
    body["friend"] = picojson::value(named);
    ASSERT_EQ(scene->httpRequest("friend/delete", &body, scene, callfuncND_selector(TestScene::onReply)), 1);
    ASSERT_TRUE(waitFor([&] { return !scene->replyCodes.empty(); }));
    EXPECT_EQ(scene->replyCodes, (std::vector<int>{1}));
    const std::string log = server.command(R"({"cmd": "log"})");
    EXPECT_EQ(log.find("refused"), std::string::npos) << log;
}

TEST_F(QuestFriendsHelpServerTest, TheServerAnswersTheGachaLayoutOnlyWhenTheBodyNamesIt)
{
    picojson::array named = {picojson::value("gachalayout"), picojson::value("savedata")};
    picojson::object good;
    good["cmd"] = picojson::value(named);
    picojson::object bad;
    bad["cmd"] = picojson::value("gachalayout");
    std::vector<bool> layouts;
    scene->onAnswer = [&layouts](const KvHttpResponseData& reply) {
        picojson::object layout;
        layouts.push_back(reply.getObject(layout, "gachalayout") != 0);
    };
    for (const picojson::object* body : {&good, &bad}) {
        ASSERT_EQ(scene->httpRequest("gacha/getgachalayout", body, scene, callfuncND_selector(TestScene::onReply)), 1);
    }
    ASSERT_TRUE(waitFor([&] { return scene->replyCodes.size() == 2; }));
    EXPECT_EQ(scene->replyCodes[0], 1);
    EXPECT_NE(scene->replyCodes[1], 1) << "a cmd that is no list is refused";
    EXPECT_EQ(layouts, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace ccb_test
