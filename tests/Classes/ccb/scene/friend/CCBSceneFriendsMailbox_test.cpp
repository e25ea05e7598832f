// The mailbox: the load body, the empty and the full mailbox, the badge on leaving, reading
// a reward notice once, the caps of gold and friend points, delete-all and receive-all with
// nothing to do, refused requests, the reply limits and the composer's thread and lifetime.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Classes/ccb/FriendSceneTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/friend/CCBSceneFriendsMailbox.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonMail.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "common/KvCommon.h"
#include "data/BadgeData.h"
#include "data/FriendList.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCClock.h"
#include "engine/core/CCScene.h"
#include "platform/android/KvMailView.h"
#include "shell/WebMailViews.h"

namespace ccb_test {
namespace {

using namespace engine;
using Mailbox = CCBSceneFriendsMailbox;

constexpr int64_t kNow = 1800000000;

std::string mailJson(const std::string& id, int type, int unread, int reward = 0, int protect = 0,
                     const std::string& text = "Hello")
{
    std::string json = "\"" + id + "\": {\"type\": " + std::to_string(type) + ", \"mail_id\": \"" + id +
                       "\", \"time\": 1799990000, \"newmail\": " + std::to_string(unread) +
                       ", \"reward\": " + std::to_string(reward) + ", \"protect\": " + std::to_string(protect) +
                       ", \"text\": \"" + text + "\"";
    if (type != 1) {
        // Letters come from the friend Mira, requests from a stranger.
        json += std::string(", \"user\": {\"usrId\": ") + (type == 2 ? "20002" : "30005") +
                ", \"name\": \"Mira\", \"rank\": 20, \"leader\": {\"serialid\": 100000001, \"lv\": 5}}";
    }
    return json + "}";
}

std::string listReply(const std::vector<std::string>& mails)
{
    std::string rows;
    for (const std::string& m : mails) {
        rows += (rows.empty() ? "" : ", ") + m;
    }
    return "{\"result_code\": 1, \"count\": " + std::to_string(mails.size()) + ", \"maillist\": {" + rows +
           "}, \"friendlist\": {\"20002\": {\"usrId\": 20002, \"name\": \"Mira\", \"friend\": 1, \"leader\": "
           "{\"serialid\": 100000001, \"lv\": 5}}}}";
}

std::vector<std::string> readNotices(int n)
{
    std::vector<std::string> mails;
    for (int i = 0; i < n; ++i) {
        mails.push_back(mailJson(std::to_string(100000 + i), 1, 0));
    }
    return mails;
}


class FriendsMailboxTest : public FriendSceneTest<Mailbox> {
protected:
    FriendsMailboxTest()
    {
        resetShared();
        SceneFileWriter row("CCBScenePartsButtonMail");
        row.root().set("contentSize", SceneValue::size(300, 68));
        for (const char* name : {"_ccbThumbnail", "_ccbMail", "_ccbRecognition", "m_ccbNewNode"}) {
            row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
        }
        for (const char* name : {"_ccbButton", "_ccbButtonAccept", "_ccbButtonDeny"}) {
            row.root().add(SceneNode("CCControlButton")
                               .member(kSceneTargetDocumentRoot, name)
                               .set("preferedSize", SceneValue::size(60, 30))
                               .set("title|1", SceneValue::string("b")));
        }
        writeFile(res, CCBScenePartsButtonMail::kFile, row);
        SceneFileWriter list("CCBScenePartsListFriendsMailbox");
        list.root().set("contentSize", SceneValue::size(320, 275));
        writeFile(res, "interface/sceneparts/TestMailList.ccbi", list);
        SceneFileWriter caption("CCBScenePartsCaption");
        for (const char* name : {"_ccbBackButton", "_ccbAllDeleteButton", "_ccbAllReceiveButton"}) {
            caption.root().add(SceneNode("CCControlButton")
                                   .member(kSceneTargetDocumentRoot, name)
                                   .set("preferedSize", SceneValue::size(40, 30))
                                   .set("title|1", SceneValue::string("c")));
        }
        writeFile(res, "interface/obj/TestCaption.ccbi", caption);

        writeListScene("CCBSceneFriendsMailbox", "interface/sceneparts/TestMailList.ccbi",
                       {"SceneIdle", "SceneOutQuest", "SceneToStatus"}, [](SceneNode& root) {
                           root.add(SceneNode("CCBFile")
                                        .member(kSceneTargetDocumentRoot, "_ccbCaption")
                                        .set("ccbFile", SceneValue::ccbFile("interface/obj/TestCaption.ccbi")));
                       });
        writeStrings("\"DIALOGITEMTEXT_80_0\" = \"Received\";\n"
                     "\"CCBSCENEFRIENDSMAILBOX_2044_0\" = \"%d Letter(s)\";\n"
                     "\"CCBSCENEFRIENDSMAILBOX_2049_0\" = \"%d Gold Coin(s)\";\n"
                     "\"CCBSCENEFRIENDSMAILBOX_2054_0\" = \"%d Pal Point(s)\";\n"
                     "\"CCBSCENELAYER_2121_0\" = \"too long\";\n"
                     "\"CCBSCENELAYER_2071_0\" = \"forbidden\";\n"
                     "\"CCBSCENELAYER_2111_0\" = \"too many lines\";\n");
        startAt(kNow, R"({"player": {"usrId": 10001, "name": "Rin", "friendMax": 30, "tutorial": 100,
                                 "coin": 9999990, "friendPt": 9990}})");
        FriendList::last_updatetime = static_cast<int>(kNow);
    }
    ~FriendsMailboxTest() override { resetShared(); }
    static void resetShared()
    {
        Mailbox::m_MailList.clear();
        Mailbox::m_GuestList.clear();
        FriendList::setFriendlist({});
        FriendList::is_forceUpdate = false;
        BadgeData::setNewMailCount(0);
    }
    Mailbox* open(const std::string& reply) { return openWith("load/maillist", reply); }
    void press(Mailbox* scene, int index)
    {
        CCBScenePartsButtonMail* row = scene->getList()->getButtonTag(index);
        ASSERT_NE(row, nullptr) << index;
        scene->pressedListButton(row);
        host.advance(0.5f);
    }
    void button(Mailbox* scene, const char* name)
    {
        scene->pressedDialogButtonName(name);
        host.advance(0.5f);
    }
    static SavePlayerData player()
    {
        SavePlayerData p;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&p);
        return p;
    }
    // The letter of the first row opened and its reply composer with it.
    void openComposer(Mailbox* scene)
    {
        press(scene, 0);
        button(scene, "_button_mail_replay");
        ASSERT_TRUE(KvMailView::sharedMailView()->isOpen());
    }
};

TEST_F(FriendsMailboxTest, AnEmptyMailboxSaysSoAndItsOkReturnsToTheHubWithTheBadgeCleared)
{
    BadgeData::setNewMailCount(4);
    Mailbox* scene = open(listReply({}));
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(lastBody("load/maillist").find("\"count\":200"), std::string::npos);
    EXPECT_EQ(scene->getOpenDialog(), Mailbox::kDialogNoMail);
    ASSERT_NE(scene->getNoMailDialog(), nullptr);
    EXPECT_TRUE(scene->getNoMailDialog()->isOpen());
    EXPECT_FALSE(scene->getCaption()->isAllDeleteEnabled());
    button(scene, "_button_no_friend_ok");
    EXPECT_EQ(BadgeData::getNewMailCount(), 0);
    host.advance(1.f);
    EXPECT_EQ(shownScene(), "CCBSceneFriends.ccbi");
}

TEST_F(FriendsMailboxTest, TwoHundredMailsHoldTheBulkButtonsUntilTheLimitDialogIsClosed)
{
    const struct {
        int mails;
        bool limit;
    } cases[] = {{199, false}, {200, true}};
    for (const auto& c : cases) {
        Mailbox* scene = open(listReply(readNotices(c.mails)));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getCaption()->isAllDeleteEnabled(), !c.limit) << c.mails;
        EXPECT_EQ(scene->getCaption()->isAllReceiveEnabled(), !c.limit) << c.mails;
        EXPECT_EQ(scene->getMaxDialog() != nullptr, c.limit) << c.mails;
        if (c.limit) {
            EXPECT_TRUE(scene->isMaxDialogShown());
            button(scene, "_button_message_max_ok");
            EXPECT_TRUE(scene->getCaption()->isAllDeleteEnabled());
            EXPECT_TRUE(scene->getCaption()->isAllReceiveEnabled());
            EXPECT_TRUE(scene->isSceneTouchEnabled());
        }
    }
}

TEST_F(FriendsMailboxTest, LeavingCountsTheUnreadMailsLeft)
{
    Mailbox* scene = open(listReply({mailJson("1", 1, 1), mailJson("2", 1, 1), mailJson("3", 1, 0)}));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(BadgeData::getNewMailCount(), 2);
    http->answer("friend/readmail", FakeHttpAnswer::respond("{\"result_code\": 1}"));
    press(scene, 0);
    button(scene, "_button_mail_ok");
    BadgeData::setNewMailCount(7);  // a stale count from elsewhere
    scene->pressedBack(nullptr, 0);
    EXPECT_EQ(BadgeData::getNewMailCount(), 1);
    host.advance(1.f);
    EXPECT_EQ(shownScene(), "CCBSceneFriends.ccbi");
}

TEST_F(FriendsMailboxTest, AnUnreadRewardNoticeIsReadOnceAndItsRewardAppliedOnce)
{
    Mailbox* scene = open(listReply({mailJson("1", 1, 1, 1, 0, "Dear [USERNAME],\\\\nhere"), mailJson("2", 1, 1, 1)}));
    ASSERT_NE(scene, nullptr);
    http->answer("friend/readmail",
                 FakeHttpAnswer::respond("{\"result_code\": 1, \"reward\": {\"gold\": 20, \"friendpt\": 20}}"));
    press(scene, 0);
    EXPECT_EQ(sentTo("friend/readmail"), 1u);
    EXPECT_NE(lastBody("friend/readmail").find("\"mail_id\":\"1\""), std::string::npos);
    EXPECT_EQ(scene->getOpenDialog(), Mailbox::kDialogNotice);
    EXPECT_EQ(scene->getDialog()->getObjFromitemId("info_reward"), nullptr);
    EXPECT_EQ(scene->getMessageBoxText(), "Dear Rin,\nhere");
    EXPECT_EQ(player().coin, 9999999);
    EXPECT_EQ(player().friendPt, 10000);
    button(scene, "_button_mail_ok");

    press(scene, 0);
    EXPECT_EQ(sentTo("friend/readmail"), 1u) << "a read notice is not read again";
    EXPECT_NE(scene->getDialog()->getObjFromitemId("info_reward"), nullptr);
    EXPECT_EQ(player().coin, 9999999);
    EXPECT_EQ(player().friendPt, 10000);
}

// Opening a mail hides its row's new mark and leaves the row its one sender icon: a notice and a
// letter, each unread, and the notice again once read.
TEST_F(FriendsMailboxTest, OpeningAMailHidesItsNewMarkAndKeepsItsOneSenderIcon)
{
    for (int type : {1, 2}) {
        Mailbox* scene = open(listReply({mailJson("1", type, 1)}));
        ASSERT_NE(scene, nullptr);
        http->answer("friend/readmail", FakeHttpAnswer::respond("{\"result_code\": 1}"));
        for (int reading = 0; reading < (type == 1 ? 2 : 1); ++reading) {
            CCBScenePartsButtonMail* row = scene->getList()->getButtonTag(0);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(row->_ccbThumbnail, nullptr);
            ASSERT_NE(row->m_ccbNewNode, nullptr);
            EXPECT_EQ(row->m_ccbNewNode->isVisible(), reading == 0) << type;
            press(scene, 0);
            EXPECT_FALSE(row->m_ccbNewNode->isVisible()) << type;
            EXPECT_EQ(row->_ccbThumbnail->getChildrenCount(), 1u) << "type " << type << ": a second icon on the sender's";
            button(scene, "_button_mail_ok");
        }
    }
}

TEST_F(FriendsMailboxTest, ReceiveAllLeavesFriendPointsThatWouldPassTheCap)
{
    Mailbox* scene = open(listReply({mailJson("1", 1, 1, 1), mailJson("2", 3, 1)}));
    ASSERT_NE(scene, nullptr);
    const std::string rewards = "{\"result_code\": 1, \"rewards\": {\"1\": {\"gold\": 20, \"friendpt\": 20}}}";
    http->answer("friend/rewardlist", FakeHttpAnswer::respond(rewards));
    http->answer("friend/receive_all_mail", FakeHttpAnswer::respond(rewards));
    scene->pressedAllReceive(nullptr, 0);
    host.advance(0.5f);
    EXPECT_NE(lastBody("friend/rewardlist").find("\"mail_id\":[\"1\"]"), std::string::npos) << "requests stay out";
    EXPECT_EQ(scene->getOpenDialog(), Mailbox::kDialogAllReceive);
    EXPECT_EQ(itemText(scene->getDialog(), "info_1"), "1 Letter\n20 Gold Coins\n20 Pal Points") << "the summary";
    button(scene, "_button_allreveive_yes");
    EXPECT_EQ(sentTo("friend/receive_all_mail"), 1u);
    EXPECT_EQ(player().coin, 9999999);
    EXPECT_EQ(player().friendPt, 9990);
    EXPECT_EQ(BadgeData::getNewMailCount(), 1) << "the request is still unread";
    button(scene, "_button_message_ok");
    host.advance(1.f);
    EXPECT_EQ(sentTo("load/maillist"), 2u) << "the mailbox reopens";
}

TEST_F(FriendsMailboxTest, BulkActionsWithNothingToDoSendNothing)
{
    // Delete-all with only unread or protected mails; receive-all with only a request unread.
    Mailbox* scene = open(listReply({mailJson("1", 1, 1), mailJson("2", 1, 0, 0, 1), mailJson("3", 3, 1)}));
    ASSERT_NE(scene, nullptr);
    scene->pressedAllDelete(nullptr, 0);
    host.advance(0.5f);
    button(scene, "_button_alldelete_yes");
    EXPECT_EQ(sentTo("friend/deletemail"), 0u);
    ASSERT_NE(scene->getMessageDialog(), nullptr);
    button(scene, "_button_message_ok");

    scene = open(listReply({mailJson("1", 1, 0), mailJson("3", 3, 1)}));
    ASSERT_NE(scene, nullptr);
    scene->pressedAllReceive(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(sentTo("friend/rewardlist"), 0u);
    EXPECT_NE(scene->getMessageDialog(), nullptr);

    // A read, unprotected mail is deleted by delete-all.
    scene = open(listReply({mailJson("1", 1, 0), mailJson("2", 1, 0, 0, 1)}));
    ASSERT_NE(scene, nullptr);
    http->answer("friend/deletemail", FakeHttpAnswer::respond("{\"result_code\": 1}"));
    scene->pressedAllDelete(nullptr, 0);
    host.advance(0.5f);
    button(scene, "_button_alldelete_yes");
    EXPECT_NE(lastBody("friend/deletemail").find("\"mail_id\":[\"1\"]"), std::string::npos);
    ASSERT_EQ(Mailbox::m_MailList.size(), 1u);
    EXPECT_EQ(Mailbox::m_MailList[0].mail_id, "2");
}

TEST_F(FriendsMailboxTest, RefusedRequestAnswersKeepTheMail)
{
    for (int code : {25, 45, 1}) {
        Mailbox* scene = open(listReply({mailJson("9", 3, 1)}));
        ASSERT_NE(scene, nullptr);
        http->answerOnce("friend/reply", FakeHttpAnswer::respond("{\"result_code\": " + std::to_string(code) + "}"));
        scene->getList()->getButtonTag(0)->pressedButtonOK(nullptr, 0);
        host.advance(0.5f);
        ASSERT_EQ(scene->getOpenDialog(), Mailbox::kDialogAccept) << code;
        button(scene, "_button_request_ok");
        EXPECT_NE(lastBody("friend/reply").find("\"reply\":\"1\""), std::string::npos);
        EXPECT_EQ(Mailbox::m_MailList.size(), code == 1 ? 0u : 1u) << code;
        EXPECT_EQ(FriendList::is_forceUpdate, code == 1) << code;
        EXPECT_EQ(scene->getMessageDialog() != nullptr, code != 1) << code;
        FriendList::is_forceUpdate = false;
    }
}

TEST_F(FriendsMailboxTest, AnAcceptedRequestCountsItsSenderAmongTheFriendsAtOnce)
{
    // The home page counts the shared friend list on entry; an accepted sender belongs there
    // before the next friend-list load.
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        Mailbox* scene = open(listReply({mailJson("9", 3, 1)}));
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(Mailbox::m_GuestList.size(), 1u);
        http->answerOnce("friend/reply", FakeHttpAnswer::respond("{\"result_code\": 1}"));
        CCBScenePartsButtonMail* row = scene->getList()->getButtonTag(0);
        if (accept) {
            row->pressedButtonOK(nullptr, 0);
        } else {
            row->pressedButtonNG(nullptr, 0);
        }
        host.advance(0.5f);
        button(scene, "_button_request_ok");
        ASSERT_TRUE(Mailbox::m_MailList.empty());
        ASSERT_EQ(Mailbox::m_GuestList.size(), accept ? 2u : 1u);
        if (accept) {
            EXPECT_EQ(Mailbox::m_GuestList.back().userId, 30005);
            EXPECT_NE(Mailbox::m_GuestList.back().friendType, 0);
        }
        FriendList::is_forceUpdate = false;
    }
}

TEST_F(FriendsMailboxTest, ARepliesLimitsDecideWhatIsSent)
{
    const struct {
        std::string text;
        bool sent;
        const char* error;
    } cases[] = {
        {std::string(198, 'a'), true, nullptr},
        {std::string(199, 'a'), false, "too long"},
        {"a=b", false, "forbidden"},
        {"a\na\na\na\na\na\na\na\na\na\na", true, nullptr},
        {"a\na\na\na\na\na\na\na\na\na\na\na", false, "too many lines"},
        {"", false, nullptr},
    };
    for (const auto& c : cases) {
        Mailbox* scene = open(listReply({mailJson("5", 2, 0)}));
        ASSERT_NE(scene, nullptr);
        http->clearSent();
        http->answer("friend/sendmail", FakeHttpAnswer::respond("{\"result_code\": 1}"));
        openComposer(scene);
        scene->mailViewPressedSend(c.text);
        host.advance(0.5f);
        EXPECT_EQ(sentTo("friend/sendmail"), c.sent ? 1u : 0u) << c.text;
        if (c.sent) {
            EXPECT_NE(lastBody("friend/sendmail").find("\"usrId\":20002"), std::string::npos);
        }
        const std::vector<DialogObj*> dialogs = openDialogs(scene);
        if (c.error) {
            ASSERT_FALSE(dialogs.empty());
            EXPECT_EQ(itemText(dialogs.back(), "info_1"), c.error);
            // The refusal's OK closes it and keeps the player with the letters.
            scene->pressedDialogButtonName("http_errdig_ok");
            host.advance(1.0f);
            EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneFriendsMailbox.ccbi")
                << c.text;
            EXPECT_TRUE(scene->isSceneTouchEnabled()) << c.text;
        }
        EXPECT_EQ(KvMailView::sharedMailView()->isOpen(), c.text.empty()) << "an empty text keeps it open";
        KvMailView::sharedMailView()->close();
    }
}

TEST_F(FriendsMailboxTest, TheComposerActsOnTheMainThreadAndNeverAfterTheSceneWent)
{
    Mailbox* scene = open(listReply({mailJson("5", 2, 0)}));
    ASSERT_NE(scene, nullptr);
    http->answer("friend/sendmail", FakeHttpAnswer::respond("{\"result_code\": 1}"));
    openComposer(scene);
    std::thread shell([] { shell::WebMailViews::firePressedSend("thanks"); });
    shell.join();
    EXPECT_EQ(sentTo("friend/sendmail"), 0u);
    host.tick();
    host.advance(0.5f);
    EXPECT_EQ(sentTo("friend/sendmail"), 1u);
    EXPECT_NE(lastBody("friend/sendmail").find("\"message\":\"thanks\\n\""), std::string::npos);

    button(scene, "_button_message_ok");
    openComposer(scene);
    static const char kHub[] = "CCBSceneFriends.ccbi";  // the footer posts a plain string
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>(kHub)));
    host.advance(1.f);
    ASSERT_EQ(shownScene(), "CCBSceneFriends.ccbi");
    shell::WebMailViews::firePressedSend("late");
    host.tick();
    EXPECT_EQ(sentTo("friend/sendmail"), 1u);
}

} // namespace
} // namespace ccb_test
