// Mail rows, the mailbox list and the send-mail list: heights, previews, age texts, the
// looks by mail type and the accept and deny decisions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/scene/friend/CCBSceneFriendsMailbox.h"
#include "ccb/scene/friend/CCBSceneFriendsSendMail.h"
#include "ccb/sceneparts/CCBScenePartsListFriendsMailbox.h"
#include "ccb/sceneparts/CCBScenePartsListFriendsSendMail.h"
#include "common/KvCommon.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace ccb_test {
namespace {

class MailPresses : public CCBScenePartsListFriendsMailboxDelegate {
public:
    void pressedListButton(CCBScenePartsListButton* row) override
    {
        auto* mail = dynamic_cast<CCBScenePartsButtonMail*>(row);
        decisions.push_back(mail ? mail->getPressedDecision() : -1);
    }
    void thumbnailTapEvent(CCObject*, CCTouch*) override {}
    void thumbnailLongTapEvent(CCObject*, CCTouch*) override {}
    void eventTouchBegan(CCObject*) override {}
    void eventTouchEnd(CCObject*) override {}
    void eventTouchMoved(CCObject*) override {}
    void eventLongTimeTouch(CCObject*) override {}
    std::vector<int> decisions;
};

MailData mail(int type, const std::string& text, int newmail = 1, int protect = 0)
{
    MailData m;
    m.type = type;
    m.text = text;
    m.time = 1700000000 - 600;
    m.newmail = newmail;
    m.protect = protect;
    m.user.userId = 9;
    m.user.name = "Sender";
    m.user.rank = 33;
    m.user.leader.serialid = 100000001;
    return m;
}

class MailRowsTest : public WidgetTest {
protected:
    MailRowsTest()
    {
        SceneFileWriter row("CCBScenePartsButtonMail");
        for (const char* name : {"_ccbThumbnail", "_ccbMail", "_ccbRecognition", "m_ccbNewNode"}) {
            row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
        }
        for (const char* name : {"_ccbUserName", "_ccbJikanText", "_ccbUserNameRec", "_ccbUserRankRec", "_ccbTimeText",
                                 "_ccbTextReception", "_ccbTextReadAgain"}) {
            row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
        }
        for (const char* name : {"_ccbLetterPanel", "_ccbLetterPanelMask"}) {
            row.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, name));
        }
        row.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbMessage"));
        for (const char* name : {"_ccbButton", "_ccbButtonReadAgain", "_ccbButtonAccept", "_ccbButtonDeny"}) {
            row.root().add(SceneNode("CCControlButton")
                               .member(kSceneTargetDocumentRoot, name)
                               .set("preferedSize", SceneValue::size(60, 30))
                               .set("title|1", SceneValue::string("b")));
        }
        std::vector<unsigned char> bytes = row.bytes();
        res.write(CCBScenePartsButtonMail::kFile, std::string(bytes.begin(), bytes.end()));
        writeStrings("\"CCBSCENEPARTSLISTFRIENDSMAILBOX_606_0\" = \"%d minutes\";\n"
                     "\"CCBSCENEPARTSLISTFRIENDSMAILBOX_604_0\" = \"min\";\n"
                     "\"CCBSCENEPARTSLISTFRIENDSMAILBOX_616_0\" = \"%d hours\";\n"
                     "\"CCBSCENEPARTSLISTFRIENDSMAILBOX_614_0\" = \"hr\";\n"
                     "\"CCBSCENEPARTSLISTFRIENDSMAILBOX_626_0\" = \"%d days\";\n"
                     "\"CCBSCENEPARTSLISTFRIENDSMAILBOX_624_0\" = \"day\";\n"
                     "\"CCBSCENEPARTSLISTFRIENDSMAILBOX_219_0\" = \"Team\";\n");
        loadMonsters(testing_support::slimeJson());
        KvCommon::setServerClock(1700000000);
    }
    ~MailRowsTest() override
    {
        CCBSceneFriendsMailbox::m_MailList.clear();
        CCBSceneFriendsSendMail::m_GuestList.clear();
    }
    CCBScenePartsListFriendsMailbox* mailbox()
    {
        auto* list = CCBScenePartsListFriendsMailbox::create();
        list->setContentSize(CCSize(320, 0));
        scene->addChild(list);
        list->reloadContainer();
        return list;
    }
};

TEST_F(MailRowsTest, EmptyListsHaveTheirBaseHeights)
{
    EXPECT_FLOAT_EQ(mailbox()->getContentSize().height, 250.f);
    auto* sendMail = CCBScenePartsListFriendsSendMail::create();
    scene->addChild(sendMail);
    sendMail->reloadContainer();
    EXPECT_FLOAT_EQ(sendMail->getContentSize().height, 290.f);
    EXPECT_EQ(sendMail->getFooterLabel(), nullptr);
}

TEST_F(MailRowsTest, PreviewsCutAtTheLineBreakBeforeTheLastSpaceOrByThreeBytesWithinCharacters)
{
    const struct {
        const char* text;
        const char* preview;
    } cases[] = {
        {"abcdefghijkl", "abcdefghi..."},
        {"abc", "..."},
        {"", "..."},
        {"ab", "ab..."},
        {"ab\ncdef", "..."},
        {"ab\\ncdef", "..."},
        {"hello world", "hello..."},
        {"abcdefghijklmnop", "abcdefghi..."},
        {"\xEF\xBB\xBF" "abcd", "a..."},
        {"xyz\xE1\xBB\x87\xC4\x83", "xyz..."},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", "\xE3\x81\x82\xE3\x81\x84..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCBScenePartsListFriendsMailbox::substringTitle(c.text, 0, 12), c.preview) << c.text;
    }
    EXPECT_EQ(CCBScenePartsListFriendsMailbox::substringTitle(nullptr, 0, 12), "");
}

TEST_F(MailRowsTest, AgesUseTheMinuteHourAndDayKeysAndFillTheBuffers)
{
    auto* list = mailbox();
    const long long now = KvCommon::getServerClock();
    const struct {
        long long minutes;
        const char* text;
        const char* unit;
    } cases[] = {{-3, "0 minutes", "min"}, {59, "59 minutes", "min"}, {60, "1 hours", "hr"}, {1440, "1 days", "day"}};
    for (const auto& c : cases) {
        std::string number, unit;
        EXPECT_EQ(std::string(list->getLastSendTimeStr(now - c.minutes * 60, &number, &unit)), c.text);
        EXPECT_EQ(unit, c.unit);
    }
}

TEST_F(MailRowsTest, RowsTakeTheLookOfTheirTypeAndOfficialMailsNameThePlayer)
{
    loadSave(R"({"player": {"usrId": 5, "name": "Ann"}})");
    CCBSceneFriendsMailbox::m_MailList = {mail(1, "[USERNAME] [USERNAME]!", 1, 1), mail(2, "[USERNAME] hi", 0),
                                          mail(3, "")};
    auto* list = mailbox();
    EXPECT_FLOAT_EQ(list->getContentSize().height, 3 * 70.f + 250.f);

    CCBScenePartsButtonMail* official = list->getButtonTag(0);
    ASSERT_NE(official, nullptr);
    EXPECT_EQ(std::string(official->_ccbUserName->getString()), "Team");
    EXPECT_EQ(std::string(official->_ccbMessage->getString()), "Ann...");
    EXPECT_EQ(std::string(official->_ccbJikanText->getString()), "10 minutes");
    EXPECT_TRUE(official->_ccbButton->isVisible());
    EXPECT_FALSE(official->_ccbButtonReadAgain->isVisible());
    EXPECT_TRUE(official->_ccbLetterPanel->isVisible());
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(official->_ccbThumbnail->getChildByTag(1100));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->getFavorite()) << "protected";

    CCBScenePartsButtonMail* fromPlayer = list->getButtonTag(1);
    EXPECT_EQ(std::string(fromPlayer->_ccbMessage->getString()), "[USERNAME]...") << "only official mails";
    EXPECT_FALSE(fromPlayer->_ccbButton->isVisible());
    EXPECT_TRUE(fromPlayer->_ccbButtonReadAgain->isVisible());
    EXPECT_TRUE(fromPlayer->_ccbLetterPanelMask->isVisible());

    CCBScenePartsButtonMail* request = list->getButtonTag(2);
    EXPECT_EQ(std::string(request->_ccbUserRankRec->getString()), "33");
    EXPECT_TRUE(request->_ccbRecognition->isVisible());
    EXPECT_FALSE(request->_ccbMail->isVisible());
    EXPECT_FALSE(request->_ccbButton->isTouchEnabled());
    EXPECT_FALSE(request->_ccbButtonReadAgain->isTouchEnabled());
    EXPECT_TRUE(request->_ccbButtonAccept->isTouchEnabled());
    EXPECT_TRUE(request->_ccbButtonDeny->isTouchEnabled());
}

TEST_F(MailRowsTest, AcceptAndDenyReportAtOnceWithTheirDecisionAndAPressedMailOpens)
{
    CCBSceneFriendsMailbox::m_MailList = {mail(3, ""), mail(2, "hi")};
    auto* list = mailbox();
    MailPresses presses;
    list->setDelegate(&presses);
    CCBScenePartsButtonMail* request = list->getButtonTag(0);
    request->pressedButtonOK(request->_ccbButtonAccept, 0);
    request->pressedButtonNG(request->_ccbButtonDeny, 0);
    CCBScenePartsButtonMail* letter = list->getButtonTag(1);
    letter->setVisible(true);
    letter->pressedButton(letter->_ccbButton, 0);
    EXPECT_EQ(presses.decisions, (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(letter->_ccbLetterPanel->isVisible());
    EXPECT_TRUE(letter->_ccbLetterPanelMask->isVisible());
}

} // namespace
} // namespace ccb_test
