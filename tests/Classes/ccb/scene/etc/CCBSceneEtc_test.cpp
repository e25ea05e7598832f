// The other-menu hub: its rows and caption, the disabled invite and code-input rows, the kept
// list offset, the announcements request, the web pages and site, and the hidden debug buttons.

#include <gtest/gtest.h>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scene/etc/CCBSceneEtc.h"
#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListEtc.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "common/KvCommon.h"
#include "data/SaveAreaData.h"
#include "data/SaveQuestData.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "shell/ShellBridge.h"

namespace ccb_test {
namespace {

using namespace engine;

const char* const kDebugMembers[] = {"_ccbButtonDebug", "_ccbDebugButton", "_ccbButtonDebugScroll",
                                     "_ccbDebugMonsterLvButton", "_ccbDebugRecoverStaminaButton",
                                     "_ccbDebugPlusMonsterButton", "_ccbButtonDebugArea"};

class EtcHubTest : public SceneTest {
protected:
    EtcHubTest()
    {
        resetShared();
        SceneFileWriter row("CCBScenePartsButtonEtc");
        row.addSequence("SceneOut", 0.2f);
        SceneNode buttonNode("CCNode");
        buttonNode.member(kSceneTargetDocumentRoot, "m_ccbButtonNode")
            .add(SceneNode("CCControlButton")
                     .member(kSceneTargetDocumentRoot, "_ccbButton")
                     .set("preferedSize", SceneValue::size(200, 40))
                     .set("ccControl", SceneValue::blockCCControl("pressedButton:", kSceneTargetDocumentRoot,
                                                                  CCControlEventTouchUpInside)));
        row.root().add(buttonNode);
        row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "m_ccbNameNode"));
        row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbIcons"));
        write("interface/sceneparts/CCBScenePartsButtonEtc.ccbi", row);
        SceneFileWriter list("CCBScenePartsListEtc");
        list.root().set("contentSize", SceneValue::size(320, 300));
        write("interface/sceneparts/TestEtcList.ccbi", list);

        SceneFileWriter file("CCBSceneEtc");
        for (const char* name : {"SceneIn", "SceneInQuest", "SceneOut", "SceneOutQuest"}) {
            file.addSequence(name, 0.2f);
        }
        file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        SceneFileWriter caption("CCBScenePartsCaption");
        caption.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbCaptionText"));
        write("interface/sceneparts/TestCaption.ccbi", caption);
        file.root().add(SceneNode("CCBFile")
                            .member(kSceneTargetDocumentRoot, "_ccbCaption")
                            .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/TestCaption.ccb")));
        file.root().add(SceneNode("CCBScenePartsListScrollView")
                            .member(kSceneTargetDocumentRoot, "m_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 250))
                            .set("container", SceneValue::ccbFile("interface/sceneparts/TestEtcList.ccbi")));
        for (const char* member : kDebugMembers) {
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, member)
                                .set("preferedSize", SceneValue::size(40, 40))
                                .set("ccControl", SceneValue::blockCCControl("pressedDebug:", kSceneTargetDocumentRoot,
                                                                             CCControlEventTouchUpInside)));
        }
        write("interface/scene/CCBSceneEtc.ccbi", file);
        for (const char* next : {"CCBSceneChooseLanguage", "CCBSceneEtcInterruption", "CCBSceneFriends",
                                 "CCBSceneFriendsInvite", "CCBSceneEtcReference", "CCBSceneEtcOption",
                                 "CCBSceneEtcAdvice", "CCBSceneEtcGemConfirm", "CCBSceneEtcCheckLoginBonus",
                                 "CCBSceneEtcNameChange", "CCBSceneCodeInput", "CCBSceneWebView", "CCBSceneMyPage",
                                 "CCBSceneQuest", "CCBSceneInformation", "CCBSceneDebug"}) {
            writeScene(std::string(next) + ".ccbi");
        }
        writeStrings("\"CCBSCENEPARTSCAPTION_23_0\" = \"Menu\";\n"
                     "\"CCBSCENEPARTSCAPTION_83_0\" = \"Invite\";\n"
                     "\"CCBSCENEPARTSCAPTION_75_0\" = \"Code\";\n"
                     "\"CCBSCENEPARTSCAPTION_57_0\" = \"Name\";\n"
                     "\"CCBSCENEPARTSLISTETC_0\" = \"Closed\";\n");
        loadSave(R"({"player": {"usrId": 12345, "tutorial": 100}})");
        KvCommon::setUserId("12345");
        http->answer("load/information", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    ~EtcHubTest() override { resetShared(); }
    static void resetShared()
    {
        KvCommon::setServerMode(0);
        CCBSceneEtc::m_inviteDisable = 0;
        CCBSceneEtc::m_bScrollSaveFlag = false;
        CCBSceneInformation::m_isHttpError = false;
        CCBSceneInformation::m_htmlString.clear();
        CCBSceneInformation::m_baseUrlKey.clear();
        CCBSceneInformation::m_returnSceneFile.clear();
    }
    void write(const std::string& path, const SceneFileWriter& file)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    CCBSceneEtc* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneEtc.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        return hub();
    }
    CCBSceneEtc* hub() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBSceneEtc*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    CCObject* shownParameter() const
    {
        CCScene* running = host.director()->getRunningScene();
        auto* layer = running ? dynamic_cast<CCBSceneLayer*>(
                                    static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                              : nullptr;
        return layer ? layer->getSceneParameter() : nullptr;
    }
    static void press(CCBSceneEtc* scene, int index) { scene->pressedListButton(scene->getList()->getRow(index)); }
    // Presses the row and lets the out timeline end.
    void leaveBy(CCBSceneEtc* scene, int index)
    {
        press(scene, index);
        host.advance(0.5f);
    }
    static std::string rowName(CCBSceneEtc* scene, int index)
    {
        return scene->getList()->getRow(index)->getNameLabel()->getString();
    }
    static bool rowEnabled(CCBSceneEtc* scene, int index)
    {
        return scene->getList()->getRow(index)->getControl()->isEnabled();
    }
    size_t sentTo(const char* path)
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, path) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(EtcHubTest, SixteenRowsAndTheOwnIdInTheCaption)
{
    EXPECT_EQ(CCBSceneEtc::getUsrIdFormat(12345), "000 012 345");
    EXPECT_EQ(CCBSceneEtc::getUsrIdFormat(987654321), "987 654 321");
    CCBSceneEtc* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getList(), nullptr);
    EXPECT_EQ(scene->getList()->getContentCount(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NE(scene->getList()->getRow(i), nullptr) << i;
    }
    ASSERT_NE(scene->getCaption()->getCaptionLabel(), nullptr);
    EXPECT_EQ(std::string(scene->getCaption()->getCaptionLabel()->getString()), "Menu  (ID : 000 012 345)");
}

TEST_F(EtcHubTest, InviteAndCodeRowsCloseOnAStagingServerOrWhenInvitesAreOff)
{
    const struct {
        int mode;
        int disable;
        bool closed;
    } cases[] = {{0, 0, false}, {1, 0, true}, {2, 0, false}, {0, 1, true}, {0, 2, true}, {0, -1, false}};
    for (const auto& c : cases) {
        KvCommon::setServerMode(c.mode);
        CCBSceneEtc::m_inviteDisable = c.disable;
        CCBSceneEtc* scene = open();
        ASSERT_NE(scene, nullptr);
        const std::string label = std::to_string(c.mode) + "/" + std::to_string(c.disable);
        EXPECT_EQ(rowName(scene, 4), c.closed ? "Closed" : "Invite") << label;
        EXPECT_EQ(rowName(scene, 12), c.closed ? "Closed" : "Code") << label;
        EXPECT_EQ(rowEnabled(scene, 4), !c.closed) << label;
        EXPECT_EQ(rowEnabled(scene, 12), !c.closed) << label;
        EXPECT_EQ(rowName(scene, 11), "Name") << label;
        EXPECT_TRUE(rowEnabled(scene, 11)) << label;
    }
}

TEST_F(EtcHubTest, EachRowLeavesForItsPageOncePressed)
{
    const char* const pages[16] = {"CCBSceneChooseLanguage.ccbi", "CCBSceneEtcInterruption.ccbi", nullptr,
                                   "CCBSceneFriends.ccbi", "CCBSceneFriendsInvite.ccbi", nullptr,
                                   "CCBSceneEtcReference.ccbi", "CCBSceneEtcOption.ccbi", "CCBSceneEtcAdvice.ccbi",
                                   "CCBSceneEtcGemConfirm.ccbi", "CCBSceneEtcCheckLoginBonus.ccbi",
                                   "CCBSceneEtcNameChange.ccbi", "CCBSceneCodeInput.ccbi", nullptr, nullptr, nullptr};
    for (int index = 0; index < 16; ++index) {
        if (!pages[index]) {
            continue;
        }
        CCBSceneEtc* scene = open();
        ASSERT_NE(scene, nullptr);
        sounds.clear();
        press(scene, index);
        press(scene, 0);
        scene->pressedBack(nullptr);
        // A later row does nothing; back sounds though the change is taken.
        EXPECT_EQ(sounds, (std::vector<std::string>{"se_00001", "se_00003"})) << index;
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), pages[index]) << index;
    }
    // The web pages: kinds 3, 2 and 1 open the web view with 2, 1 and 0.
    for (int index = 13; index < 16; ++index) {
        CCBSceneEtc* scene = open();
        ASSERT_NE(scene, nullptr);
        leaveBy(scene, index);
        ASSERT_EQ(shownScene(), "CCBSceneWebView.ccbi") << index;
        auto* kind = dynamic_cast<CCInteger*>(shownParameter());
        ASSERT_NE(kind, nullptr) << index;
        EXPECT_EQ(kind->getValue(), 15 - index);
    }
}

TEST_F(EtcHubTest, TheOffsetReturnsAfterARowsPageNotAfterTheFooter)
{
    CCBSceneEtc* scene = open();
    ASSERT_NE(scene, nullptr);
    const CCPoint top = scene->getListView()->getContentOffset();
    const CCPoint scrolled(0.f, top.y + 120.f);
    scene->getListView()->setContentOffset(scrolled);
    leaveBy(scene, 7);
    ASSERT_EQ(shownScene(), "CCBSceneEtcOption.ccbi");
    scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getListView()->getContentOffset(), scrolled) << "back from the options";

    scene->getListView()->setContentOffset(scrolled);
    press(scene, 7);
    scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getListView()->getContentOffset(), scrolled);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    EXPECT_STREQ(scene->getAnimationManager()->getRunningSequenceName(), "SceneOutQuest");
    host.advance(0.5f);
    ASSERT_EQ(shownScene(), "CCBSceneQuest.ccbi");
    scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getListView()->getContentOffset(), top) << "after the footer";
}

TEST_F(EtcHubTest, APressWhileTheListMovesDoesNothing)
{
    CCBSceneEtc* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->getListView()->setTouchMoved(true);
    press(scene, 7);
    EXPECT_FALSE(scene->isLeaving());
    EXPECT_FALSE(CCBSceneEtc::m_bScrollSaveFlag);
    EXPECT_TRUE(sounds.empty());
    scene->getListView()->setTouchMoved(false);
    press(scene, 7);
    EXPECT_TRUE(scene->isLeaving());
}

// Through the touch dispatcher the row's button hears its touch end before the list: a tap
// leaves, a drag that moved the list (and ends on the button) does not.
TEST_F(EtcHubTest, AFingerOnARowLeavesOnATapButNotAfterADrag)
{
    for (const float drag : {15.f, 0.f}) {
        CCBSceneEtc* scene = open();
        ASSERT_NE(scene, nullptr);
        const CCPoint before = scene->getListView()->getContentOffset();
        fingerOn(scene->getList()->getRow(1)->getControl(), drag);
        EXPECT_EQ(scene->getListView()->getContentOffset() != before, drag > 0.f) << "the list heard the finger";
        EXPECT_EQ(scene->isLeaving(), drag == 0.f) << drag;
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), drag > 0.f ? "CCBSceneEtc.ccbi" : "CCBSceneEtcInterruption.ccbi") << drag;
    }
}

TEST_F(EtcHubTest, AnnouncementsFillTheNewsPageOrFlagTheErrorAndRetryOnOk)
{
    http->answer("load/information",
                 FakeHttpAnswer::respond(R"({"result_code": 1, "information": {"text": "<p>news</p>",
                     "dl": "news_7.zip", "announce_id": 7}})"));
    CCBSceneInformation::setViewTag(3);
    CCBSceneEtc* scene = open();
    ASSERT_NE(scene, nullptr);
    press(scene, 2);
    EXPECT_EQ(sentTo("load/information"), 0u) << "sent when the out timeline ends";
    host.advance(0.5f);
    EXPECT_EQ(sentTo("load/information"), 1u);
    EXPECT_EQ(shownScene(), "CCBSceneInformation.ccbi");
    EXPECT_EQ(CCBSceneInformation::m_htmlString, "<p>news</p>");
    EXPECT_EQ(CCBSceneInformation::m_baseUrlKey, "news_7.zip");
    EXPECT_EQ(CCBSceneInformation::getViewTag(), 7);
    EXPECT_EQ(CCBSceneInformation::m_returnSceneFile, "CCBSceneEtc.ccbi");
    EXPECT_FALSE(CCBSceneInformation::m_isHttpError);

    http->answer("load/information", FakeHttpAnswer::respond(R"({"result_code": 0})"));
    CCBSceneInformation::m_returnSceneFile.clear();
    scene = open();
    ASSERT_NE(scene, nullptr);
    leaveBy(scene, 2);
    EXPECT_EQ(shownScene(), "CCBSceneInformation.ccbi");
    EXPECT_TRUE(CCBSceneInformation::m_isHttpError);
    EXPECT_EQ(CCBSceneInformation::m_returnSceneFile, "CCBSceneEtc.ccbi");

    scene = open();
    ASSERT_NE(scene, nullptr);
    http->clearSent();
    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.2f);
    EXPECT_EQ(sentTo("load/information"), 1u) << "the connection error's OK sends again";
}

TEST_F(EtcHubTest, TheWebSiteRowKeepsTheSceneAndTheBackKeyOffUntilResume)
{
    CCBSceneEtc* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->isKeypadEnabled());
    press(scene, 5);
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneEtc.ccbi");
    EXPECT_FALSE(scene->isLeaving());
    EXPECT_EQ(shell::ShellBridge::textsPassedTo("WebViewUtil", "launchUrl"),
              std::vector<std::string>{GAME_WEB_SITE_URL});
    EXPECT_FALSE(scene->isKeypadEnabled());
    scene->onApplicationResume();
    EXPECT_TRUE(scene->isKeypadEnabled());
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "CCBSceneMyPage.ccbi");
}

// The debug buttons stay hidden and off; their selector opens the debug menu only in builds
// with the debug tools.
TEST_F(EtcHubTest, TheDebugButtonsAreHiddenAndOff)
{
    CCBSceneEtc* scene = open();
    ASSERT_NE(scene, nullptr);
    for (int i = 0; i < CCBSceneEtc::kDebugButtonCount; ++i) {
        CCControlButton* button = scene->getDebugButton(i);
        ASSERT_NE(button, nullptr) << kDebugMembers[i];
        EXPECT_FALSE(button->isVisible()) << kDebugMembers[i];
        EXPECT_FALSE(button->isEnabled()) << kDebugMembers[i];
    }
    CCControlButton* debug = scene->getDebugButton(0);
    debug->setEnabled(true);
    debug->sendActionsForControlEvents(CCControlEventTouchUpInside);
    host.advance(0.2f);
#ifdef GAME_DEBUG_TOOLS
    EXPECT_EQ(shownScene(), "CCBSceneDebug.ccbi");
#else
    EXPECT_EQ(shownScene(), "CCBSceneEtc.ccbi");
#endif
}

#ifdef GAME_DEBUG_TOOLS
// The two debug tools that open no scene: every area and quest cleared in the save, and the
// list's deceleration dialog, which holds the row presses while it is open.
TEST_F(EtcHubTest, TheDebugToolsClearTheMapsAndTuneTheListsDeceleration)
{
    loadMaster(R"({"scenario": {"area_data": {"10001": {}, "10002": {}},
                                "quest_data": {"100010101": {}, "100020101": {}}}})");
    CCBSceneEtc* scene = open();
    ASSERT_NE(scene, nullptr);
    engine::clearRecordedMessageBoxes();
    scene->pressedDebugArea(nullptr, 0);
    for (const char* area : {"10001", "10002"}) {
        SaveAreaData data;
        ASSERT_TRUE(save()->getAreaData(area, &data)) << area;
        EXPECT_EQ(data.state, 2) << area;
    }
    for (const char* quest : {"100010101", "100020101"}) {
        SaveQuestData data;
        ASSERT_TRUE(save()->getQuestData(quest, &data)) << quest;
        EXPECT_EQ(data.state, 2) << quest;
    }
    EXPECT_EQ(engine::recordedMessageBoxes().size(), 1u);

    scene->pressedDebugScroll(nullptr, 0);
    ASSERT_NE(scene->getScrollDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getScrollDialog(), "DEACCEL_RATE"), "DEACCEL_RATE\xEF\xBC\x9A" "0.950000");
    scene->pressedDialogButtonName("DEACCEL_RATE_UP");
    scene->pressedDialogButtonName("DEACCEL_DIST_DOWN");
    EXPECT_EQ(itemText(scene->getScrollDialog(), "DEACCEL_RATE"), "DEACCEL_RATE\xEF\xBC\x9A" "0.960000");
    EXPECT_FLOAT_EQ(scene->getListView()->getDeaccelRate(), 0.96f);
    press(scene, 7);
    EXPECT_FALSE(scene->isLeaving()) << "rows wait for the dialog";
    scene->pressedDialogButtonName("CLOSE_BTN");
    EXPECT_EQ(scene->getScrollDialog(), nullptr);
    EXPECT_TRUE(scene->getListView()->isTouchEnabled());
    press(scene, 7);
    EXPECT_TRUE(scene->isLeaving());
}
#endif

} // namespace
} // namespace ccb_test
