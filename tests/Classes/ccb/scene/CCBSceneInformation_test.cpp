// The scenes after the load: the pop-up notices with their dialogs, the news page in the web
// view, and the support history with its navigator messages and supporter list.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scene/CCBScenePopUpInformation.h"
#include "ccb/scene/etc/CCBSceneEtc.h"
#include "ccb/scene/top/CCBSceneSupportHistory.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsListSupportHistoryList.h"
#include "common/KvCommon.h"
#include "data/CCSaveMonsterData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "shell/WebMailViews.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestZip.h"

using namespace engine;

namespace ccb_test {
namespace {

void write(const testing_support::TempDir& res, const SceneFileWriter& writer, const std::string& name)
{
    std::vector<unsigned char> bytes = writer.bytes();
    res.write(name, std::string(bytes.begin(), bytes.end()));
}

// A scene file of the class with the usual timelines, header and footer.
SceneFileWriter sceneOf(const char* cls)
{
    SceneFileWriter scene(cls);
    scene.addSequence("SceneIn", 0.5f);
    scene.addSequence("SceneIdle", 1.f);
    scene.addSequence("SceneOut", 0.5f);
    scene.addSequence("SlideInList", 0.3f);
    scene.chain("SceneIn", "SceneIdle");
    scene.root().add(SceneNode("CCBFile")
                         .member(kSceneTargetDocumentRoot, "_ccbHeader")
                         .set("ccbFile", SceneValue::ccbFile("interface/obj/TestHeader.ccb")));
    scene.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
    scene.root().add(SceneNode("CCBFile")
                         .member(kSceneTargetDocumentRoot, "_ccbCaption")
                         .set("ccbFile", SceneValue::ccbFile("interface/obj/TestCaption.ccb")));
    return scene;
}

class AfterLoadTest : public SceneTest {
protected:
    AfterLoadTest()
    {
        for (const char* name : {"CCBSceneMyPage.ccbi", "CCBSceneFriendsMailbox.ccbi", "CCBSceneStatus.ccbi"}) {
            writeScene(name);
        }
        SceneFileWriter header("CCBScenePartsHeader");
        header.root().add(SceneNode("CCSprite")
                              .member(kSceneTargetDocumentRoot, "_ccbFrame")
                              .set("contentSize", SceneValue::size(320, 60.7f)));
        write(res, header, "interface/obj/TestHeader.ccbi");
        SceneFileWriter caption("CCBScenePartsCaption");
        caption.root().add(SceneNode("CCSprite")
                               .member(kSceneTargetDocumentRoot, "_ccbBoard")
                               .set("contentSize", SceneValue::size(320, 40)));
        caption.root().add(SceneNode("CCControlButton").member(kSceneTargetDocumentRoot, "_ccbBackButton"));
        caption.root().add(SceneNode("CCNode")
                               .member(kSceneTargetDocumentRoot, "_ccbInformationSection")
                               .set("visible", SceneValue::check(false)));
        write(res, caption, "interface/obj/TestCaption.ccbi");
        write(res, sceneOf("CCBScenePopUpInformation"), "interface/scene/CCBScenePopUpInformation.ccbi");
        write(res, sceneOf("CCBSceneInformation"), "interface/scene/CCBSceneInformation.ccbi");
        writeStrings("\"CCBSCENEPOPUPINFORMATION_243_0\" = \"New mail\";\n"
                     "\"CCBSCENEPOPUPINFORMATION_245_0\" = \"You have %d new mails\";\n"
                     "\"CCBSCENEPARTSLISTSUPPORTHISTORYLIST_508_0\" = \"%d min\";\n"
                     "\"CCBSCENEPARTSLISTSUPPORTHISTORYLIST_512_0\" = \"%d Hr(s)\";\n"
                     "\"CCBSCENEPARTSLISTSUPPORTHISTORYLIST_516_0\" = \"%d Day(s)\";\n");
        CCBScenePopUpInformation::parseAttention(picojson::object());
        CCBScenePopUpInformation::m_nNewMailCount = 0;
        shell::WebMailViews::install();
    }
    ~AfterLoadTest() override
    {
        CCBScenePopUpInformation::parseAttention(picojson::object());
        CCBScenePopUpInformation::m_nNewMailCount = 0;
        CCBSceneEtc::parseEventButton(0);
        CCBScenePopUpInformation::parseHelpCount(picojson::object());
        CCBSceneInformation::m_htmlString.clear();
        CCBSceneInformation::m_pvpUrl.clear();
        CCBSceneInformation::m_baseUrlKey.clear();
        CCBSceneInformation::clearViewTag();
    }

    CCBSceneLayer* open(const char* file)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", nullptr);
        host.tick(2);
        return current();
    }
    template <class T>
    static T* childOf(CCNode* node)
    {
        for (unsigned int i = 0; node && i < node->getChildrenCount(); ++i) {
            if (auto* child = dynamic_cast<T*>(node->getChildren()->objectAtIndex(i))) {
                return child;
            }
        }
        return nullptr;
    }
    CCBSceneLayer* current() const
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount() ? dynamic_cast<CCBSceneLayer*>(scene->getChildren()->objectAtIndex(0))
                                                  : nullptr;
    }
    // Presses "ok" on the newest open dialog and lets it close.
    bool pressOk(CCNode* scene)
    {
        std::vector<DialogObj*> dialogs = openDialogs(scene);
        if (dialogs.empty()) {
            return false;
        }
        pressButton(dialogs.back(), "ok");
        settle();
        return true;
    }
};

// ---- Pop-up notices ----

TEST_F(AfterLoadTest, NoticesShowTheAttentionThenTheMailCountThenTheMailbox)
{
    picojson::value attention;
    picojson::parse(attention, R"({"title": "", "text": "Servers move tonight"})");
    CCBScenePopUpInformation::parseAttention(attention.get<picojson::object>());
    EXPECT_TRUE(CCBScenePopUpInformation::checkAttentionUpdate()) << "a text alone counts";
    picojson::value counts;
    picojson::parse(counts, R"({"newmail_count": 0})");
    CCBScenePopUpInformation::parseGetNewCount(counts.get<picojson::object>(), 2);

    auto* scene = dynamic_cast<CCBScenePopUpInformation*>(open("CCBScenePopUpInformation.ccbi"));
    ASSERT_NE(scene, nullptr);
    host.advance(0.6f);
    settle();
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(scene->getDialogMode(), CCBScenePopUpInformation::kModeAttention);
    EXPECT_EQ(itemText(dialogs[0], "info_1"), "Servers move tonight");
    EXPECT_EQ(buttonNames(dialogs[0]), std::vector<std::string>{"ok"});
    EXPECT_FALSE(CCBScenePopUpInformation::checkAttentionUpdate()) << "shown once";

    ASSERT_TRUE(pressOk(scene));
    dialogs = openDialogs(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(scene->getDialogMode(), CCBScenePopUpInformation::kModeMailCount);
    EXPECT_EQ(itemText(dialogs[0], "info_1"), "You have 2 new mails") << "the local mails count";

    ASSERT_TRUE(pressOk(scene));
    host.advance(0.6f);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->getSceneName(), "CCBSceneFriendsMailbox.ccbi");

    // A second visit in the same run: no attention, no mail, nothing opens.
    CCBScenePopUpInformation::m_nNewMailCount = 0;
    scene = dynamic_cast<CCBScenePopUpInformation*>(open("CCBScenePopUpInformation.ccbi"));
    ASSERT_NE(scene, nullptr);
    host.advance(0.6f);
    EXPECT_TRUE(openDialogs(scene).empty());
}

TEST_F(AfterLoadTest, AnAttentionAloneLeadsToTheHomePage)
{
    picojson::value attention;
    picojson::parse(attention, R"({"title": "Notice", "text": "Hello"})");
    CCBScenePopUpInformation::parseAttention(attention.get<picojson::object>());
    auto* scene = dynamic_cast<CCBScenePopUpInformation*>(open("CCBScenePopUpInformation.ccbi"));
    ASSERT_NE(scene, nullptr);
    host.advance(0.6f);
    settle();
    ASSERT_TRUE(pressOk(scene));
    host.advance(0.6f);
    EXPECT_EQ(current()->getSceneName(), "CCBSceneMyPage.ccbi");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00001"), 1);
}

TEST_F(AfterLoadTest, TheHelpCountDialogFillsItsSixBoxesAndWidensItsFrame)
{
    writeStrings("\"CCBSCENEPOPUPINFORMATION_199_0\" = \"%d friend(s) and\";\n"
                 "\"CCBSCENEPOPUPINFORMATION_201_0\" = \"%d other player(s) used it\";\n"
                 "\"DIALOGITEMTEXT_108_0\" = \"Got %d pts\";\n"
                 "\"DIALOGITEMTEXT_115_0\" = \"Total %d pts\";\n");
    struct Case {
        int friends, others;
        const char* info1;
        const char* info2;
    };
    const Case cases[] = {
        {1, 1, "1 friend and", "1 other player used it"},
        {3, 4, "3 friends and", "4 other players used it"},
        {0, 0, "0 friends and", "0 other players used it"},
    };
    for (const Case& c : cases) {
        picojson::value counts;
        picojson::parse(counts, "{\"friend\": " + std::to_string(c.friends) + ", \"other\": " +
                                    std::to_string(c.others) + ", \"getpt\": 20, \"friendpt\": 300}");
        CCBScenePopUpInformation::parseHelpCount(counts.get<picojson::object>());
        auto* scene = dynamic_cast<CCBScenePopUpInformation*>(open("CCBScenePopUpInformation.ccbi"));
        ASSERT_NE(scene, nullptr);
        scene->openHelpCountDialog();
        DialogObj* dialog = scene->getHelpCountDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(itemText(dialog, "info_1"), c.info1);
        EXPECT_EQ(itemText(dialog, "info_2"), c.info2);
        EXPECT_EQ(itemText(dialog, "info_4"), "Got 20 pts");
        EXPECT_EQ(itemText(dialog, "info_5"), "Total 300 pts");
        EXPECT_EQ(itemText(dialog, "info_6"), "");
        EXPECT_EQ(scene->getDialogMode(), CCBScenePopUpInformation::kModeHelpCount);
        const float widened = dialog->getFrameSize().width;
        dialog->formationUpdate();
        EXPECT_FLOAT_EQ(widened, dialog->getFrameSize().width + 40.f) << "40 points wider than laid out";
    }
}

// ---- News page ----

TEST_F(AfterLoadTest, TheNewsPageShowsItsPageAndStoresTheItemOnce)
{
    CCBSceneInformation::setViewTag(5);
    CCBSceneInformation::m_htmlString = "<p>news</p>";
    CCBSceneInformation::m_NowInfomationId = 7;
    CCBSceneInformation::m_returnSceneFile = "CCBSceneMyPage.ccbi";
    CCBSceneInformation::m_isHttpError = true;
    CCBSceneInformation::m_bBootInformation = true;
    auto* scene = dynamic_cast<CCBSceneInformation*>(open("CCBSceneInformation.ccbi"));
    ASSERT_NE(scene, nullptr);
    const shell::WebMailViews::WebView& web = shell::WebMailViews::webView();
    EXPECT_TRUE(web.shown);
    EXPECT_EQ(web.html, "<p>news</p>");
    EXPECT_EQ(web.y, 100) << "below the header frame (60) and the caption board (40)";
    EXPECT_EQ(web.height, 480 - 100 - 74);
    EXPECT_EQ(web.width, 320);
    EXPECT_EQ(CCBSceneInformation::getViewTag(), 7);
    EXPECT_EQ(CCBSceneInformation::m_NowInfomationId, -1);
    EXPECT_FALSE(CCBSceneInformation::m_isHttpError) << "the error marquee shows once";
    EXPECT_TRUE(CCBSceneInformation::m_InfoLoadFlag);
    EXPECT_FALSE(CCBSceneInformation::m_bBootInformation) << "shown once: later loads route past the news page";

    EXPECT_FALSE(scene->isKeypadEnabled()) << "no back key while the page comes in";
    host.advance(0.6f);
    EXPECT_TRUE(scene->isKeypadEnabled());
    scene->keyBackClicked();
    host.advance(0.6f);
    EXPECT_EQ(current()->getSceneName(), "CCBSceneMyPage.ccbi");
    EXPECT_GE(web.removals, 1);
    EXPECT_EQ(sounds.back(), "se_00003");
}

TEST_F(AfterLoadTest, WithoutHtmlTheLocalPageAndForAnEventThePvpAddress)
{
    CCBSceneInformation::m_htmlString.clear();
    CCBSceneInformation::m_NowInfomationId = -1;
    open("CCBSceneInformation.ccbi");
    EXPECT_NE(shell::WebMailViews::webView().url.find("info.html"), std::string::npos);
    EXPECT_TRUE(shell::WebMailViews::webView().html.empty());

    open("CCBSceneMyPage.ccbi");  // leaving the page resets the event number
    CCBSceneInformation::m_openInfoId = 2;
    CCBSceneInformation::m_pvpUrl = "http://pvp.example.com/event";
    open("CCBSceneInformation.ccbi");
    EXPECT_EQ(shell::WebMailViews::webView().url, "http://pvp.example.com/event");
    open("CCBSceneMyPage.ccbi");
    EXPECT_EQ(CCBSceneInformation::m_openInfoId, 0) << "reset on exit";
}

TEST_F(AfterLoadTest, ANewsPackageWithAnEntryOutsideTheCacheIsRefused)
{
    const std::string zip = host.writable().file("news.zip");
    // An entry beside the cache folder, by a name no other test uses.
    const std::filesystem::path cache = std::filesystem::path(host.writable().file("x")).parent_path();
    const std::string escaped = "escaped-" + cache.filename().string();
    ASSERT_TRUE(testing_support::writeZip(zip, {{"info/", ""}, {"info/a.css", "p{}"}, {"../" + escaped, "out"}}));
    std::ifstream in(zip, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CCBSceneInformation::m_baseUrlKey = "pkg9";
    EXPECT_FALSE(CCBSceneInformation::writeResourceFile(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                        static_cast<unsigned>(bytes.size())));
    EXPECT_FALSE(std::filesystem::exists(cache.parent_path() / escaped));
    EXPECT_TRUE(CCBSceneInformation::checkVersion("pkg9")) << "the next check asks again";
}

TEST_F(AfterLoadTest, TheEventEntrySwitchedOffHidesTheInformationButton)
{
    for (int off : {0, 1}) {
        CCBSceneEtc::parseEventButton(off);
        auto* scene = dynamic_cast<CCBSceneInformation*>(open("CCBSceneInformation.ccbi"));
        ASSERT_NE(scene, nullptr);
        auto* caption = childOf<CCBScenePartsCaption>(scene);
        ASSERT_NE(caption, nullptr);
        auto* section = static_cast<CCNode*>(caption->getChildren()->objectAtIndex(2));
        EXPECT_EQ(section->isVisible(), off == 0) << off;
    }
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

const char* const kSupporters = R"({
    "0001": {"name": "Ann", "usrId": 11, "rank": 30, "friend_flag": 1, "last_login_time": 1000000,
             "message": "hi", "leader": {"serialid": 100000001, "lv": 5, "step": 1, "nick_name": null,
                                         "skill_ids": [21, 22], "atkPlus": 3}},
    "0002": {"name": "Bob", "usrId": 12, "rank": 7, "last_login_time": 999000,
             "leader": {"serialid": 100000001, "lv": 2, "nick_name": "Rex"}},
    "0003": {"name": "Cid", "usrId": 13, "rank": 9, "leader": {"serialid": 100000001}}})";

class SupportHistoryTest : public AfterLoadTest {
protected:
    SupportHistoryTest()
    {
        SceneFileWriter row("CCBScenePartsButtonFriend");
        for (const char* name : {"m_ccbUserRank", "m_ccbUserName", "m_ccbLastPlayTime", "m_ccbLabelRemaining"}) {
            row.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
        }
        for (const char* name : {"m_ccbThumbnail", "m_ccbFriendPointNode", "m_ccbAdvPointNode"}) {
            row.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
        }
        row.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbMessage"));
        row.root().add(SceneNode("CCControlButton")
                           .member(kSceneTargetDocumentRoot, "m_ccbButton")
                           .set("preferedSize", SceneValue::size(100, 40)));
        write(res, row, CCBScenePartsButtonFriend::kFile);
        write(res, SceneFileWriter("CCBScenePartsListSupportHistoryList"), "interface/obj/TestSupportList.ccbi");
        SceneFileWriter scene = sceneOf("CCBSceneSupportHistory");
        scene.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbWindowBase"));
        scene.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabel"));
        scene.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbNaviName"));
        scene.root().add(SceneNode("CCBIconTap").member(kSceneTargetDocumentRoot, "_ccbIconTap"));
        scene.root().add(SceneNode("CCNode")
                             .member(kSceneTargetDocumentRoot, "_ccbButtonSkip")
                             .set("visible", SceneValue::check(false)));
        scene.root().add(SceneNode("CCBScenePartsListScrollView")
                             .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                             .set("contentSize", SceneValue::size(320, 250))
                             .set("container", SceneValue::ccbFile("interface/obj/TestSupportList.ccb")));
        write(res, scene, "interface/scene/CCBSceneSupportHistory.ccbi");
        res.write("data-en/QuorvathMessage.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                  "<key>MS_F_SUPPORT_HISTORY_00</key><string>Welcome back, %s!</string>"
                  "<key>MS_F_SUPPORT_HISTORY_01</key><string>%d players supported you.</string>"
                  "<key>MS_F_SUPPORT_HISTORY_02</key><string>%s, you got %d points.</string>"
                  "</dict></plist>");
        loadMonsters(testing_support::slimeJson(100000001));
        loadSave(R"({"player": {"usrId": 10001, "name": "Mia"}})");
        KvCommon::setServerClock(1000000);
        CCBSceneSupportHistory::purgeSupportUserList();
        CCBScenePopUpInformation::parseHelpCount(picojson::object());
    }
    ~SupportHistoryTest() override
    {
        CCBSceneSupportHistory::purgeSupportUserList();
        CCBScenePopUpInformation::parseHelpCount(picojson::object());
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    }

    static void parse(const std::string& json)
    {
        picojson::value history;
        ASSERT_TRUE(picojson::parse(history, json).empty()) << json;
        CCBSceneSupportHistory::parseSupportHistoryData(history.get<picojson::object>());
    }
    CCBSceneSupportHistory* openHistory()
    {
        return dynamic_cast<CCBSceneSupportHistory*>(open("CCBSceneSupportHistory.ccbi"));
    }
    std::string label(CCBSceneSupportHistory* scene)
    {
        auto* text = childOf<CCLabelBMFont>(scene);
        return text ? text->getString() : "";
    }
    static void tap(CCBSceneSupportHistory* scene)
    {
        if (scene->ccTouchBegan(nullptr, nullptr)) {
            scene->ccTouchEnded(nullptr, nullptr);
        }
    }
};

TEST_F(SupportHistoryTest, WithoutSupportersThreeMessagesLeadStraightOn)
{
    picojson::value counts;
    picojson::parse(counts, R"({"friend": 2, "other": 3, "getpt": 40})");
    CCBScenePopUpInformation::parseHelpCount(counts.get<picojson::object>());
    CCBSceneSupportHistory* scene = openHistory();
    ASSERT_NE(scene, nullptr);
    scene->retain();
    const float viewHeight = scene->getScrollView()->getViewSize().height;
    std::vector<std::string> messages{label(scene)};
    tap(scene);
    messages.push_back(label(scene));
    tap(scene);
    messages.push_back(label(scene));
    EXPECT_EQ(messages, (std::vector<std::string>{"Welcome back, Mia!", "5 players supported you.",
                                                  "Mia, you got 40 points."}));
    EXPECT_FLOAT_EQ(scene->getScrollView()->getViewSize().height, viewHeight) << "no scroll set-up";
    EXPECT_EQ(scene->getList()->getContentData(), nullptr);
    tap(scene);
    host.tick(2);
    EXPECT_EQ(current()->getSceneName(), "CCBSceneMyPage.ccbi");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00001"), 2);
    scene->release();
}

TEST_F(SupportHistoryTest, EachParseMakesANewListWithTheLeadersAsRecords)
{
    parse(kSupporters);
    CCArray* first = CCBSceneSupportHistory::getSupportUserList();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->count(), 3u);
    auto* ann = static_cast<CCDictionary*>(first->objectAtIndex(0));
    EXPECT_EQ(friendrows::textValue(ann, "name"), "Ann");
    EXPECT_EQ(friendrows::intValue(ann, "userId"), 11);
    EXPECT_EQ(friendrows::intValue(ann, "userLv"), 30);
    EXPECT_EQ(friendrows::intValue(ann, "friendFlag"), 1);
    const savemonsterdata& leader = static_cast<CCSaveMonsterData*>(ann->objectForKey("leader"))->getData();
    EXPECT_EQ(leader.inventoryId, -1);
    EXPECT_EQ(leader.serialid, 100000001);
    EXPECT_EQ(leader.lv, 5);
    EXPECT_EQ(leader.step, 1);
    EXPECT_EQ(leader.nick_name, "") << "a null nickname";
    EXPECT_EQ(std::vector<int>(leader.skill, leader.skill + 4), (std::vector<int>{21, 22, -1, -1}));
    EXPECT_EQ(leader.atkPlus, 3);
    EXPECT_GT(leader.max_hp, 0) << "from the kind's master values";
    auto* bob = static_cast<CCDictionary*>(first->objectAtIndex(1));
    EXPECT_EQ(static_cast<CCSaveMonsterData*>(bob->objectForKey("leader"))->getData().nick_name, "Rex");

    parse(R"({"0001": {"name": "Dee"}})");
    ASSERT_NE(CCBSceneSupportHistory::getSupportUserList(), nullptr);
    EXPECT_EQ(CCBSceneSupportHistory::getSupportUserList()->count(), 1u);
    auto* dee = static_cast<CCDictionary*>(CCBSceneSupportHistory::getSupportUserList()->objectAtIndex(0));
    EXPECT_EQ(static_cast<CCSaveMonsterData*>(dee->objectForKey("leader"))->getData().serialid, 0)
        << "a missing leader reads as an empty object";
}

TEST_F(SupportHistoryTest, RowsStandSixtyApartAndAReloadDropsTheSurplus)
{
    parse(kSupporters);
    CCBSceneSupportHistory* scene = openHistory();
    ASSERT_NE(scene, nullptr);
    CCBScenePartsListSupportHistoryList* list = scene->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->getContentSize().height, 230.f);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(list->getButtonTag(i), nullptr) << i;
        EXPECT_EQ(list->getButtonTag(i)->getPosition(), CCPoint(160, 230 - 50 - 60 * i)) << i;
    }
    CCBScenePartsButtonFriend* ann = list->getButtonTag(0);
    EXPECT_EQ(std::string(ann->m_ccbUserRank->getString()), "Lv:30");
    EXPECT_EQ(std::string(ann->m_ccbUserName->getString()), "Ann");
    EXPECT_EQ(std::string(ann->m_ccbLastPlayTime->getString()), "0 min");
    EXPECT_FALSE(ann->_ccbMessage->isVisible());
    EXPECT_FLOAT_EQ(ann->_ccbMessage->getPositionX(), -88.f);
    EXPECT_FALSE(ann->m_ccbAdvPointNode->isVisible());
    EXPECT_FALSE(ann->m_ccbLabelRemaining->isVisible());
    CCSpriteMonsterIcon* icon = friendrows::iconOf(ann);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getLevel(), 5);
    EXPECT_EQ(icon->getStep(), 1);
    EXPECT_EQ(list->getButtonTag(1)->m_ccbLastPlayTime->getString(), std::string("16 min"));

    host.advance(2.3f);
    EXPECT_TRUE(ann->_ccbMessage->isVisible()) << "the message takes its turn";
    EXPECT_FALSE(ann->m_ccbLastPlayTime->isVisible());

    parse(R"({"0001": {"name": "Dee", "rank": 4, "leader": {"serialid": 100000001}}})");
    list->reloadContainer();
    EXPECT_EQ(list->getButtonTag(0), ann) << "reused";
    EXPECT_EQ(std::string(ann->m_ccbUserName->getString()), "Dee");
    EXPECT_EQ(list->getButtonTag(1), nullptr);
    EXPECT_EQ(list->getButtonTag(2), nullptr);
    EXPECT_FLOAT_EQ(list->getContentSize().height, 110.f);
}

TEST_F(SupportHistoryTest, TheLastLoginReadsInMinutesHoursOrDays)
{
    const struct {
        long long minutesAgo;
        const char* text;
    } cases[] = {{59, "59 min"}, {60, "1 Hr"}, {150, "2 Hrs"}, {1440, "1 Day"}, {4000, "2 Days"}, {-30, "0 min"}};
    auto* list = CCBScenePartsListSupportHistoryList::create();
    const int64_t now = 5000000000LL;  // beyond 32 bits
    KvCommon::setServerClock(now);
    for (const auto& c : cases) {
        EXPECT_STREQ(list->getLastPlayTimeStr(now - c.minutesAgo * 60), c.text) << c.minutesAgo;
    }
}

TEST_F(SupportHistoryTest, TheViewHeightFollowsTheDesignHeight)
{
    const struct {
        float design, view;
    } cases[] = {{480, 292.8f}, {512, 320.f}, {568, 250.f}};
    parse(kSupporters);
    for (const auto& c : cases) {
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, c.design, kResolutionShowAll);
        CCBSceneSupportHistory* scene = openHistory();
        ASSERT_NE(scene, nullptr);
        EXPECT_FLOAT_EQ(scene->getScrollView()->getViewSize().height, c.view) << c.design;
    }
}

TEST_F(SupportHistoryTest, ALeaderOpensItsStatusAndTheReturnSkipsTheMessages)
{
    parse(kSupporters);
    CCBSceneSupportHistory* scene = openHistory();
    ASSERT_NE(scene, nullptr);
    scene->retain();
    CCBScenePartsListSupportHistoryList* list = scene->getList();
    CCSpriteMonsterIcon* icon = friendrows::iconOf(list->getButtonTag(1));
    ASSERT_NE(icon, nullptr);
    list->eventTouchEnd(icon, nullptr);
    host.tick(2);
    ASSERT_EQ(current()->getSceneName(), "CCBSceneStatus.ccbi");
    auto* parameter = dynamic_cast<CCDictionary*>(current()->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(friendrows::intValue(parameter, "scenePop"), 1);
    EXPECT_EQ(friendrows::textValue(parameter, "backScene"), "CCBSceneSupportHistory.ccbi");
    EXPECT_EQ(friendrows::textValue(parameter, "timeline"), "SceneIdle");
    EXPECT_EQ(static_cast<CCSaveMonsterData*>(parameter->objectForKey("charData"))->getData().nick_name, "Rex");

    host.director()->popScene();
    host.tick(2);
    ASSERT_EQ(current(), scene);
    EXPECT_GT(scene->getMessageStep(), CCBSceneSupportHistory::kSkippedStep) << "no messages";
    EXPECT_FALSE(scene->ccTouchBegan(nullptr, nullptr)) << "taps no longer claimed";
    EXPECT_EQ(list->getDelegate(), scene);

    CCBScenePopUpInformation::m_nNewMailCount = 1;
    scene->tappedButtonSkip(nullptr);
    host.tick(2);
    EXPECT_EQ(current()->getSceneName(), "CCBScenePopUpInformation.ccbi");
    scene->release();
}

} // namespace
} // namespace ccb_test
