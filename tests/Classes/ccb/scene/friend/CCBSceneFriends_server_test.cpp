// The friend list and the friend search over the sample pack against the local game server:
// the rows of "load/friendlist", a found player's request dialog and the unknown id's dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/friend/CCBSceneFriendsList.h"
#include "ccb/scene/friend/CCBSceneFriendsMailbox.h"
#include "ccb/scene/friend/CCBSceneFriendsSearch.h"
#include "ccb/scene/friend/CCBSceneFriendsSendMail.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "common/JsonRead.h"
#include "data/BadgeData.h"
#include "data/ExtraQuestData.h"
#include "data/FriendList.h"
#include "data/KvSaveDataManager.h"
#include "data/QuestTicketDataList.h"
#include "data/SaveItemData.h"
#include "data/SavePlayerData.h"
#include "data/savemonsterdata.h"
#include "engine/core/CCScene.h"

namespace ccb_test {
namespace {

using namespace engine;

class FriendsServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
        FriendList::setFriendlist({});
        FriendList::last_updatetime = 0;
        CCBSceneFriendsList::m_GuestList.clear();
        CCBSceneFriendsMailbox::m_MailList.clear();
        QuestTicketDataList::clear();
    }
    void TearDown() override
    {
        CCBSceneFriendsMailbox::m_MailList.clear();  // the lists of later tests start empty
        CCBSceneFriendsSendMail::m_GuestList.clear();
        SceneServerTest::TearDown();
    }
    template <class T>
    T* open(const char* file)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0))) : nullptr;
    }
};

TEST_F(FriendsServerTest, TheListShowsTheServersFriendsWithTheNewOneCounted)
{
    auto* list = open<CCBSceneFriendsList>(CCBSceneFriendsList::kFile);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor([&] { return list->isReady() || list->isConnectionErrorDialogOpen(); }));
    EXPECT_EQ(CCBSceneFriendsList::m_GuestList.size(), 3u);
    EXPECT_EQ(friendrows::rowsOf(list->getList()).size(), 3u);
    EXPECT_EQ(BadgeData::getNewFriendsCount(), 1);
}

TEST_F(FriendsServerTest, AFoundPlayerOpensTheRequestDialogAndAnUnknownIdSaysSo)
{
    const struct {
        const char* typed;
        bool found;
    } cases[] = {{"30005", true}, {"99999", false}};
    for (const auto& c : cases) {
        auto* search = open<CCBSceneFriendsSearch>(CCBSceneFriendsSearch::kFile);
        ASSERT_NE(search, nullptr);
        search->editBoxItemReturn(c.typed, "_edit_box_input_user_id");
        search->pressedDialogButtonName("_button_search");
        ASSERT_TRUE(waitFor([&] {
            return (search->getRequestDialog() && search->getRequestDialog()->isOpen()) ||
                   search->getMessageType() >= 0 || search->isConnectionErrorDialogOpen();
        })) << c.typed;
        EXPECT_EQ(search->getRequestDialog() != nullptr, c.found) << c.typed;
        EXPECT_EQ(search->getMessageType(), c.found ? -1 : 0) << c.typed;
    }
}

// Receive-all over the server's mails: the reward list, the confirmation and every reward kind of
// the fixture notices in the save data; the letter without a reward and the request stay unread.
TEST_F(FriendsServerTest, ReceiveAllTakesEveryRewardKindOfTheServersNotices)
{
    auto* mailbox = open<CCBSceneFriendsMailbox>(CCBSceneFriendsMailbox::kFile);
    ASSERT_NE(mailbox, nullptr);
    ASSERT_TRUE(waitFor([&] { return mailbox->isSceneTouchEnabled() || mailbox->isConnectionErrorDialogOpen(); }));
    ASSERT_EQ(CCBSceneFriendsMailbox::m_MailList.size(), 10u);
    EXPECT_EQ(BadgeData::getNewMailCount(), 9);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData before;
    save->getPlayerData(&before);

    mailbox->pressedAllReceive(nullptr, 0);
    ASSERT_TRUE(waitFor([&] {
        return mailbox->getOpenDialog() == CCBSceneFriendsMailbox::kDialogAllReceive ||
               mailbox->isConnectionErrorDialogOpen();
    }));
    mailbox->pressedDialogButtonName("_button_allreveive_yes");
    ASSERT_TRUE(waitFor([&] { return BadgeData::getNewMailCount() == 2 || mailbox->isConnectionErrorDialogOpen(); }));
    EXPECT_FALSE(mailbox->isConnectionErrorDialogOpen());

    SavePlayerData after;
    save->getPlayerData(&after);
    EXPECT_EQ(after.coin, before.coin + 20);
    EXPECT_EQ(after.friendPt, before.friendPt + 20);
    EXPECT_EQ(after.fstone, before.fstone + 5);
    savemonsterdata monster;
    ASSERT_TRUE(save->getMonsterDataFromInventoryId(31, &monster));
    EXPECT_EQ(monster.serialid, 100000002);
    EXPECT_EQ(monster.lv, 3);
    SaveItemData item;
    ASSERT_TRUE(save->getItemDataFromInventoryId(41, &item));
    EXPECT_EQ(item.serialid, "IT0001");
    ExtraQuestData map;
    ASSERT_TRUE(save->getExtraQuestData(51, &map));
    EXPECT_EQ(map.serialid, 1);
    EXPECT_EQ(QuestTicketDataList::getQuestTicketCount("1"), 2);
    // The server's state took the same rewards, so a later load keeps them.
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    for (const char* kept : {R"("coin":15220,)", R"("friendPt":370,)", R"("fstone":7,)", R"("0031":{"serialid":100000002,)",
                             R"("0041":{"serialid":"IT0001")", R"("51":{"serialid":1,)",
                             R"("questticket":{"1":2,"801":3})"}) {
        EXPECT_NE(state.find(kept), std::string::npos) << kept << "\n" << state;
    }
}

// A monster taken from a mail is in the server's box: it can be sold once, like a fixture one.
TEST_F(FriendsServerTest, AMonsterTakenFromAMailCanBeSoldOnce)
{
    const picojson::object read{{"mail", picojson::value(picojson::object{{"mail_id", picojson::value("7003")}})}};
    const picojson::value reply = post("friend/readmail", read);
    ASSERT_EQ(JsonRead::num(reply, "result_code"), 1) << reply.serialize();
    ASSERT_NE(reply.serialize().find(R"("0031":{)"), std::string::npos) << reply.serialize();
    const picojson::object sale{
        {"sell", picojson::value(picojson::object{{"character", picojson::value(picojson::array{picojson::value("0031")})}})},
        {"player", picojson::value(picojson::object{{"money", picojson::value(15800.0)}})}};  // 0031: 200 x level 3
    EXPECT_EQ(JsonRead::num(post("box/sell", sale), "result_code"), 1);
    EXPECT_NE(JsonRead::num(post("box/sell", sale), "result_code"), 1) << "sold already";
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    EXPECT_EQ(state.find(R"("0031":{)"), std::string::npos) << state;
}

// A request whose answer is lost on the way (the server applied it, then its connection
// dropped) is sent again by libcurl as it was: the server answers it with its first answer and
// applies it once. A later reading of the same mail is a new request and carries no reward.
TEST_F(FriendsServerTest, ARequestSentAgainAfterItsAnswerWasLostIsAnsweredAndAppliedOnce)
{
    const auto mail = [](const char* id) {
        return picojson::object{{"mail", picojson::value(picojson::object{{"mail_id", picojson::value(id)}})}};
    };
    const picojson::object sale{
        {"sell", picojson::value(picojson::object{{"character", picojson::value(picojson::array{picojson::value("0002")})}})},
        {"player", picojson::value(picojson::object{{"money", picojson::value(15320.0)}})}};  // 0002: 100 x level 1
    const struct {
        const char* path;
        picojson::object body;
        const char* answered;  // in the answer that reaches the client
        const char* kept;      // in the player's state after it
    } cases[] = {
        {"friend/readmail", mail("7001"), R"("reward":{"gold":20})", R"("coin":15220,)"},
        {"friend/readmail", mail("7002"), R"("reward":{"friendpt":20})", R"("friendPt":370,)"},
        {"box/sell", sale, R"("result_code":1)", R"("coin":15320,)"},
    };
    // The request before each leaves its connection open for libcurl to use again.
    ASSERT_EQ(JsonRead::num(post("load/maillist", {{"count", picojson::value(200.0)}}), "result_code"), 1);
    for (const auto& c : cases) {
        ASSERT_EQ(server.command(std::string(R"({"cmd":"drop","path":")") + c.path + "\"}"), "ok drop");
        const picojson::value reply = post(c.path, c.body);
        EXPECT_NE(reply.serialize().find(c.answered), std::string::npos) << c.path << reply.serialize();
        const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
        EXPECT_NE(state.find(c.kept), std::string::npos) << c.path << state;
    }
    EXPECT_EQ(server.command(R"({"cmd":"player","usrId":"10001"})").find(R"("0002":{"serialid":100000001)"),
              std::string::npos) << "sold";
    const std::string log = server.command(R"({"cmd":"log"})");
    size_t resent = 0;
    for (size_t at = log.find(R"("resent":true)"); at != std::string::npos; at = log.find(R"("resent":true)", at + 1)) {
        ++resent;
    }
    EXPECT_EQ(resent, 3u) << log;
    const picojson::value again = post("friend/readmail", mail("7001"));
    EXPECT_EQ(JsonRead::num(again, "result_code"), 1);
    EXPECT_EQ(again.serialize().find("reward"), std::string::npos) << again.serialize();
}

// The friend list follows the player's answers: a deleted friend leaves it, an accepted request
// joins it.
TEST_F(FriendsServerTest, ADeletedFriendLeavesTheListAndAnAcceptedRequestJoinsIt)
{
    writeScene("CCBSceneRunProbe.ccbi");
    TestScene* probe = runScene("CCBSceneRunProbe.ccbi");
    ASSERT_NE(probe, nullptr);
    size_t answered = 0;
    probe->onAnswer = [&answered](const KvHttpResponseData&) { ++answered; };
    picojson::object deleted{{"friend", picojson::value(picojson::object{{"usrId", picojson::value(20003.0)}})}};
    picojson::object accepted{{"friend", picojson::value(picojson::object{{"usrId", picojson::value(30005.0)},
                                                                          {"reply", picojson::value("1")}})}};
    picojson::object listed{{"count", picojson::value(200.0)}};
    for (const auto& [path, body] : {std::pair<const char*, picojson::object*>{"load/maillist", &listed},
                                     {"friend/delete", &deleted}, {"friend/reply", &accepted}}) {
        const size_t before = answered;
        ASSERT_EQ(probe->httpRequest(path, body, probe, callfuncND_selector(TestScene::onReply)), 1) << path;
        ASSERT_TRUE(waitFor([&] { return answered > before; })) << path;
    }
    auto* list = open<CCBSceneFriendsList>(CCBSceneFriendsList::kFile);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor([&] { return list->isReady() || list->isConnectionErrorDialogOpen(); }));
    std::vector<int> ids;
    for (const auto& guest : CCBSceneFriendsList::m_GuestList) {
        ids.push_back(guest.userId);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{20002, 20004, 30005}));
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    EXPECT_EQ(state.find(R"("20003":)"), std::string::npos) << state;
}

// The home load's friend list, the friends menu's and the save's friend count tell of the same
// friends, before and after a request is accepted.
TEST_F(FriendsServerTest, TheHomeLoadsFriendsAreTheFriendsMenusAndTheSavesCount)
{
    auto ids = [](const picojson::value& reply) {
        std::vector<std::string> out;
        for (const auto& member : JsonRead::object(reply, "friendlist")) {
            out.push_back(member.first);
        }
        return out;
    };
    const picojson::object home{{"cmd", picojson::value(picojson::array{picojson::value("savedata"),
                                                                      picojson::value("friendlist")})}};
    const picojson::object menu{{"count", picojson::value(200.0)}};
    const picojson::object accepted{{"friend", picojson::value(picojson::object{{"usrId", picojson::value(30005.0)},
                                                                                {"reply", picojson::value("1")}})}};
    for (size_t expected : {3u, 4u}) {
        const picojson::value load = post("load", home);
        const std::vector<std::string> listed = ids(post("load/friendlist", menu));
        EXPECT_EQ(ids(load), listed);
        EXPECT_EQ(listed.size(), expected);
        EXPECT_EQ(JsonRead::num(JsonRead::object(JsonRead::object(load, "savedata"), "player"), "friend_count"),
                  static_cast<int>(expected));
        ASSERT_EQ(JsonRead::num(post("load/maillist", menu), "result_code"), 1);
        ASSERT_EQ(JsonRead::num(post("friend/reply", accepted), "result_code"), 1);
    }
}

// The server's 200 mails: the bulk buttons wait for the limit dialog, which comes when the idle
// timeline ends.
TEST_F(FriendsServerTest, TwoHundredMailsFromTheServerOpenTheLimitDialog)
{
    EXPECT_EQ(server.command(R"({"cmd":"mails","count":200})"), "ok mails");
    auto* mailbox = open<CCBSceneFriendsMailbox>(CCBSceneFriendsMailbox::kFile);
    ASSERT_NE(mailbox, nullptr);
    ASSERT_TRUE(waitFor([&] { return mailbox->getMaxDialog() != nullptr || mailbox->isConnectionErrorDialogOpen(); }));
    EXPECT_EQ(CCBSceneFriendsMailbox::m_MailList.size(), 200u);
    EXPECT_TRUE(mailbox->isMaxDialogShown());
}

// Send mail over the sample pack: the server's friends as rows, and a mail to the first one is
// taken by "friend/sendmail" and answered with the sent window.
TEST_F(FriendsServerTest, SendMailListsTheServersFriendsAndSendsToOne)
{
    auto* sendMail = open<CCBSceneFriendsSendMail>(CCBSceneFriendsSendMail::kFile);
    ASSERT_NE(sendMail, nullptr);
    ASSERT_TRUE(waitFor([&] { return sendMail->isListReady() || sendMail->isConnectionErrorDialogOpen(); }));
    const std::vector<CCBScenePartsButtonFriend*> rows = friendrows::rowsOf(sendMail->getList());
    ASSERT_EQ(rows.size(), 3u);
    sendMail->selectFriendList(rows.front());
    sendMail->mailViewPressedSend("Hello there");
    ASSERT_TRUE(waitFor([&] {
        // The hidden window of the opening is replaced by the shown one of the answer.
        return (sendMail->getSentDialog() && sendMail->getSentDialog()->isVisible()) ||
               sendMail->isConnectionErrorDialogOpen();
    }));
    EXPECT_FALSE(sendMail->isConnectionErrorDialogOpen());
}

} // namespace
} // namespace ccb_test
