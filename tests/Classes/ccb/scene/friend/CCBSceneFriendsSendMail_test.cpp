// Send mail: the mail limits of this scene (bytes, lines, "="), the badge and new marks on
// leaving, the no-friends window and the list position after the status scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/FriendSceneTest.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/friend/CCBSceneFriendsSendMail.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendStatus.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "common/KvCommon.h"
#include "data/BadgeData.h"
#include "data/FriendList.h"
#include "data/StateManager.h"
#include "engine/base/CCClock.h"
#include "engine/core/CCScene.h"
#include "platform/android/KvMailView.h"

namespace ccb_test {
namespace {

using namespace engine;
using SendMail = CCBSceneFriendsSendMail;

constexpr int64_t kNow = 1800000000;

std::string friendJson(int id, int isNew, int favorite = 0)
{
    return "\"" + std::to_string(id) + "\": {\"usrId\": " + std::to_string(id) + ", \"name\": \"F" +
           std::to_string(id) + "\", \"friend\": 1, \"rank\": 3, \"favorite\": " + std::to_string(favorite) +
           ", \"newfriend\": " +
           std::to_string(isNew) + ", \"leader\": {\"serialid\": 100000001, \"lv\": 5}}";
}

std::string listReply(int friends, int newOnes = 0)
{
    std::string rows;
    for (int i = 0; i < friends; ++i) {
        rows += (rows.empty() ? "" : ", ") + friendJson(11 + i, i < newOnes ? 1 : 0);
    }
    return "{\"result_code\": 1, \"friendlist\": {" + rows + "}}";
}


// n lines of 19 bytes, each ended by a line break.
std::string longLines(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += std::string(19, 'a') + "\n";
    }
    return text;
}

class FriendsSendMailTest : public FriendSceneTest<SendMail> {
protected:
    FriendsSendMailTest()
    {
        resetShared();
        SceneFileWriter row("CCBScenePartsButtonFriend");
        row.root().set("contentSize", SceneValue::size(290, 60));
        row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "m_ccbThumbnail"));
        row.root().add(SceneNode("CCControlButton")
                           .member(kSceneTargetDocumentRoot, "m_ccbButton")
                           .set("preferedSize", SceneValue::size(100, 40))
                           .set("title|1", SceneValue::string("row")));
        writeFile(res, CCBScenePartsButtonFriend::kFile, row);
        SceneFileWriter list("CCBScenePartsListFriendsSendMail");
        list.root().set("contentSize", SceneValue::size(320, 275));
        writeFile(res, "interface/sceneparts/TestSendMailList.ccbi", list);

        writeListScene("CCBSceneFriendsSendMail", "interface/sceneparts/TestSendMailList.ccbi",
                       {"SceneIdle", "SceneOutQuest", "SceneToStatus"}, [](SceneNode& root) {
                           root.add(SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           for (const char* member : {"_ccbScenePartsPopStatus", "_ccbScenePartsPopOkiniStatus"}) {
                               root.add(SceneNode("CCBFile")
                                            .member(kSceneTargetDocumentRoot, member)
                                            .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestPopFriend.ccbi")));
                           }
                       });
        writeFriendPopUp("interface/sceneparts/TestPopFriend.ccbi");
        writeStrings("\"CCBSCENEFRIENDSSENDMAIL_822_0\" = \"no equals\";\n"
                     "\"CCBSCENEFRIENDSSENDMAIL_829_0\" = \"too many lines\";\n"
                     "\"CCBSCENELAYER_2121_0\" = \"too long\";\n");
        startAt(kNow, R"({"player": {"usrId": 10001, "friendMax": 30, "tutorial": 100}})");
    }
    ~FriendsSendMailTest() override { resetShared(); }
    static void resetShared()
    {
        FriendList::setFriendlist({});
        FriendList::last_updatetime = 0;
        FriendList::is_forceUpdate = false;
        SendMail::m_GuestList.clear();
        BadgeData::setNewFriendsCount(0);
        StateManager::scroll_stateSaveFlag = false;
    }
    SendMail* open(const std::string& reply) { return openWith("load/friendlist", reply); }
    CCBScenePartsButtonFriend* firstRow(SendMail* scene)
    {
        std::vector<CCBScenePartsButtonFriend*> rows = friendrows::rowsOf(scene->getList());
        return rows.empty() ? nullptr : rows.front();
    }
};

TEST_F(FriendsSendMailTest, TheMailLimitsOfThisScene)
{
    const struct {
        std::string text;
        bool sent;
        const char* error;  // the row error window (base) or this scene's error window
    } cases[] = {
        {std::string(198, 'a'), true, nullptr},
        {std::string(199, 'a'), false, "too long"},
        {"x=1", false, "no equals"},
        {"a\na\na\na\na\na\na\na\na\na\na", true, nullptr},
        {"a\na\na\na\na\na\na\na\na\na\na\na", false, "too many lines"},
        {longLines(5) + "b", true, nullptr},  // lines above 18 bytes count twice: 5 x 2 + 1
        {longLines(6) + "b", false, "too many lines"},
    };
    for (const auto& c : cases) {
        SendMail* scene = open(listReply(2));
        ASSERT_NE(scene, nullptr);
        http->clearSent();
        http->answer("friend/sendmail", FakeHttpAnswer::respond("{\"result_code\": 1}"));
        ASSERT_NE(firstRow(scene), nullptr);
        scene->selectFriendList(firstRow(scene));
        ASSERT_TRUE(KvMailView::sharedMailView()->isOpen());
        scene->mailViewPressedSend(c.text);
        host.advance(0.5f);
        EXPECT_EQ(sentTo("friend/sendmail"), c.sent ? 1u : 0u) << c.text;
        if (c.sent) {
            ASSERT_NE(scene->getSentDialog(), nullptr);
            EXPECT_TRUE(scene->getSentDialog()->isVisible());
            scene->pressedDialogButtonName("_button_sendmail_ok");
        } else {
            const std::vector<DialogObj*> dialogs = openDialogs(scene);
            ASSERT_FALSE(dialogs.empty()) << c.text;
            EXPECT_EQ(itemText(dialogs.back(), "info_1"), c.error) << c.text;
            // Each refusal's OK closes it and leaves the player in the scene with input on.
            DialogObj* refusal = dialogs.back();
            ASSERT_EQ(buttonNames(refusal).size(), 1u) << c.text;
            scene->pressedDialogButtonName(buttonNames(refusal)[0]);
            host.advance(1.0f);
            EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneFriendsSendMail.ccbi")
                << c.text;
            const std::vector<DialogObj*> after = openDialogs(scene);
            EXPECT_EQ(std::find(after.begin(), after.end(), refusal), after.end()) << c.text;
            EXPECT_TRUE(scene->isSceneTouchEnabled()) << c.text;
        }
        EXPECT_FALSE(KvMailView::sharedMailView()->isOpen());
    }
    // A tail after a line break counts only above 19 bytes.
    EXPECT_EQ(SendMail::countReturns("a\n" + std::string(19, 'a')), 2);
    EXPECT_EQ(SendMail::countReturns("a\n" + std::string(20, 'a')), 3);
}

TEST_F(FriendsSendMailTest, LeavingByBackOrFooterClearsTheBadgeAndTheNewMarks)
{
    for (bool footer : {false, true}) {
        FriendList::last_updatetime = 0;
        SendMail* scene = open(listReply(2, 1));
        ASSERT_NE(scene, nullptr);
        BadgeData::setNewFriendsCount(1);
        if (footer) {
            static const char kQuest[] = "CCBSceneQuest.ccbi";
            scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>(kQuest)));
        } else {
            scene->pressedBack(nullptr, 0);
        }
        EXPECT_EQ(BadgeData::getNewFriendsCount(), 0);
        for (const GuestUserData& g : FriendList::getFriendlist()) {
            EXPECT_EQ(g.newfriend, 0) << g.userId;
        }
        host.advance(1.f);
        EXPECT_EQ(shownScene(), footer ? "CCBSceneQuest.ccbi" : "CCBSceneFriends.ccbi");
        EXPECT_TRUE(SendMail::m_GuestList.empty()) << "emptied on exit";
    }
}

TEST_F(FriendsSendMailTest, NoFriendsOpensTheWindowWhoseButtonReturnsToTheHub)
{
    SendMail* scene = open(listReply(0));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getMessageDialog(), nullptr);
    EXPECT_EQ(buttonNames(scene->getMessageDialog()), std::vector<std::string>{"_message_dialog_none_friends_ok"});
    scene->pressedDialogButtonName("_message_dialog_none_friends_ok");
    host.advance(1.f);
    EXPECT_EQ(shownScene(), "CCBSceneFriends.ccbi");
}

TEST_F(FriendsSendMailTest, TheListComesBackWhereItWasAfterTheStatusScene)
{
    SendMail* scene = open(listReply(12));
    ASSERT_NE(scene, nullptr);
    auto* view = dynamic_cast<CCBScenePartsListScrollView*>(scene->getList()->getParent());
    ASSERT_NE(view, nullptr);
    const CCPoint where(0.f, view->getContentOffset().y + 120.f);
    view->setContentOffset(where);
    scene->pressedButtonMonster(nullptr, 0);
    host.advance(1.f);
    ASSERT_EQ(shownScene(), "CCBSceneStatus.ccbi");
    EXPECT_TRUE(StateManager::scroll_stateSaveFlag);

    scene = open(listReply(12));
    ASSERT_NE(scene, nullptr);
    view = dynamic_cast<CCBScenePartsListScrollView*>(scene->getList()->getParent());
    EXPECT_FLOAT_EQ(view->getContentOffset().y, where.y);
    EXPECT_FALSE(StateManager::scroll_stateSaveFlag);
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// A favourite gets the favourite pop-up with the release face and its delete button off; any
// other friend the plain pop-up with the register face. The toggle's message text is small.
TEST_F(FriendsSendMailTest, ThePopUpFollowsTheFavouriteFlagAndTheToggleIsToldInTheSmallText)
{
    const struct {
        int favorite;
        const char* title;
    } cases[] = {{1, "CCBSCENEFRIENDSSENDMAIL_1136_0"}, {0, "CCBSCENEFRIENDSSENDMAIL_1093_0"}};
    for (const auto& c : cases) {
        FriendList::is_forceUpdate = true;
        SendMail* scene =
            open("{\"result_code\": 1, \"friendlist\": {" + friendJson(11, 0, c.favorite) + "}}");
        ASSERT_NE(scene, nullptr);
        CCSpriteMonsterIcon* icon = friendrows::iconOf(firstRow(scene));
        ASSERT_NE(icon, nullptr);
        scene->eventTouchEnd(icon);
        host.advance(0.5f);
        CCBScenePartsPopFriendStatus* pop = scene->getPopUpFor(c.favorite != 0);
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->isFavoriteFaceShown(), c.favorite != 0) << c.favorite;
        EXPECT_EQ(pop->isRegisterFaceShown(), c.favorite == 0) << c.favorite;
        EXPECT_EQ(pop->isDeleteEnabled(), c.favorite == 0) << c.favorite;

        http->answerOnce("friend/favorite", FakeHttpAnswer::respond("{\"result_code\": 1}"));
        scene->pressedButtonTop(nullptr, 0);
        host.advance(0.5f);
        ASSERT_NE(scene->getMessageDialog(), nullptr);
        EXPECT_EQ(itemText(scene->getMessageDialog(), "title"), c.title);
        EXPECT_FLOAT_EQ(textSize(scene->getMessageDialog(), "info_1"), 8.f) << c.favorite;
    }
}

} // namespace
} // namespace ccb_test
