// The tutorial draw menu and its confirmation: the lesson talk by "first_gacha_state" and the
// first-draw step, the box-full ending, the half second before the rows answer, the rows the
// layout gives, the update sent before leaving, and the draw's check, request and result.

#include <gtest/gtest.h>

#include <picojson.h>

#include <string>
#include <vector>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGacha.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGachaConfirm.h"
#include "ccb/sceneparts/CCBScenePartsButtonFukubiki.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTutorialGachaMenuItem.h"
#include "ccb/sceneparts/CCBScenePartsTutorialListGacha.h"
#include "common/KvCommon.h"
#include "data/GachaLayoutDataManager.h"
#include "data/GachaResultData.h"
#include "data/TutorialManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestImages.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

constexpr int64_t kNow = 1700000000;
const char* const kUpdate = "firsttutorial/update_first_gacha_state";

struct Element {
    std::string id;
    int type;
    int64_t commence;
    int64_t complete;
};

std::string elementJson(const Element& e)
{
    return R"({"config": {"gacha_id": ")" + e.id + R"(", "button_type": )" + std::to_string(e.type) +
           R"(, "commence_date": )" + std::to_string(e.commence) + R"(, "complete_date": )" +
           std::to_string(e.complete) + R"(, "banner_name": "b_)" + e.id + R"(", "button_name": "N)" + e.id +
           R"(", "timer_text": "Daily|free"}})";
}

// Groups in name order, each a list of elements.
void setLayout(const std::vector<std::vector<Element>>& groups)
{
    std::string text = "{";
    for (size_t g = 0; g < groups.size(); ++g) {
        text += (g ? ", \"" : "\"") + std::to_string(g + 1) + "\": {";
        for (size_t i = 0; i < groups[g].size(); ++i) {
            text += (i ? ", \"" : "\"") + std::to_string(i) + "\": " + elementJson(groups[g][i]);
        }
        text += "}";
    }
    picojson::value v;
    picojson::parse(v, text + "}");
    GachaLayoutDataManager::sharedGachaLayoutManager()->parseGachaLayoutData(v.get<picojson::object>());
}

class TutorialGachaTest : public ShopFamilyTest {
protected:
    TutorialGachaTest()
    {
        KvCommon::setServerClock(kNow);
        auto member = [](const char* cls, const char* name) {
            return SceneNode(cls).member(kSceneTargetDocumentRoot, name);
        };
        SceneFileWriter menu("CCBSceneTutorialGacha");
        SceneFileWriter confirm("CCBSceneTutorialGachaConfirm");
        for (SceneFileWriter* file : {&menu, &confirm}) {
            for (const char* name : {"SceneIn", "SceneIdle", "SceneOut"}) {
                file->addSequence(name, 0.2f);
            }
            file->chain("SceneIn", "SceneIdle");
            file->autoplay("SceneIn");
            file->root().add(member("CCBScenePartsCaption", "_ccbCaption"));
        }
        menu.root().add(member("CCBScenePartsFooter", "_ccbFooter"));
        menu.root().add(member("CCBScenePartsListScrollView", "m_ccbScrollView")
                            .set("container", SceneValue::ccbFile("interface/sceneparts/TestTutorialGachaList.ccbi"))
                            .set("contentSize", SceneValue::size(320, 300)));
        menu.root().add(member("CCBScrollbarObj", "m_ccbScrollBar"));
        menu.root().add(member("CCNode", "_ccbNaviWindow"));
        writeFile("interface/scene/CCBSceneTutorialGacha.ccbi", menu);
        writeFile("interface/sceneparts/TestTutorialGachaList.ccbi", SceneFileWriter("CCBScenePartsTutorialListGacha"));
        confirm.root().add(member("CCBScenePartsTutorialFooter", "_ccbFooter"));
        confirm.root().add(member("CCNode", "m_ccbDialogNode"));
        confirm.root().add(member("CCControlButton", "m_ccbBackButton"));
        writeFile("interface/scene/CCBSceneTutorialGachaConfirm.ccbi", confirm);

        SceneFileWriter draw("CCBScenePartsButtonFukubiki");
        draw.addSequence("SceneIdle", 0.5f);
        draw.root().add(member("CCControlButton", "_ccbButton")
                            .set("preferedSize", SceneValue::size(200, 40))
                            .set("title|1", SceneValue::string("b")));
        draw.root().add(member("CCLabelBMFont", "_ccbButtonText"));
        writeFile("interface/sceneparts/CCBScenePartsButtonFukubiki.ccbi", draw);
        SceneFileWriter button("CCBDialogBtnObj");
        button.root().set("contentSize", SceneValue::size(80, 30)).add(
            SceneNode("CCControlButton").set("preferedSize", SceneValue::size(80, 30)).set("title|1", SceneValue::string("b")));
        writeFile("interface/dialog/CCBDialogBtnSmallStrongObj.ccbi", button);
        SceneFileWriter cursor("CCBTutorialNavigateCursor");
        cursor.root().add(member("CCNode", "_cursorFrame"));
        cursor.root().add(member("CCSprite", "_cursorArrow"));
        writeFile("interface/obj/CCBTutorialNavigateCursor.ccbi", cursor);
        SceneFileWriter navigator("CCBScenePartsSupportMessage");
        navigator.root().add(member("CCLabelBMFont", "_message"));
        writeFile("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", navigator);
        writeMenuButtonFiles();
        res.write("images/layout/banner_rare_01.png", testing_support::pngBytes(280, 100));
        res.write("images/layout/banner_friend_01.png", testing_support::pngBytes(280, 90));

        std::string pages;
        for (int n = 1; n <= 12; ++n) {
            pages += "<key>MS_FIRST_GACHA_" + std::to_string(n) + "</key><string>line " + std::to_string(n) +
                     "</string>";
        }
        res.write("data-en/TutorialMessage.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + pages +
                      "</dict></plist>");
        writeStrings("\"CCBSCENEPARTSTUTORIALGACHAMENUITEM_208_0\" = \"Draw %s\";\n");
        for (const char* next : {"CCBSceneMyPage.ccbi", "CCBSceneGachaFriend.ccbi", "CCBSceneShop.ccbi",
                                 "CCBSceneTutorialGachaRareStage.ccbi"}) {
            writeScene(next);
        }
        http->answer(kUpdate, FakeHttpAnswer::respond(R"({"result_code": 1})"));
        setLayout({{{"f1", 0, -1, -1}}, {{"t1", 9, kNow - 10, kNow + 10}}});
    }
    ~TutorialGachaTest() override
    {
        CC_SAFE_RELEASE_NULL(CCBSceneTutorialGacha::selectedGachaLayout);
        GachaLayoutDataManager::purgeSharedGachaLayoutManager();
        TutorialManager::sharedTutorialManager()->setFirstGachaStep(0);
    }

    // A player holding that many monsters against the box limit, at that first-draw state.
    void loadPlayer(int gachaState, int monsters = 1, int boxMax = 20, int tutorial = 100)
    {
        std::string box;
        for (int id = 1; id <= monsters; ++id) {
            box += (id > 1 ? ", \"" : "\"") + std::to_string(id) + R"(": {"serialid": 100000001, "lv": 1})";
        }
        loadSave(R"({"player": {"usrId": 10001, "tutorial": )" + std::to_string(tutorial) + R"(, "boxMax": )" +
                 std::to_string(boxMax) + R"(, "first_gacha_state": )" + std::to_string(gachaState) +
                 R"(}, "monster": {)" + box + "}}");
    }
    CCBSceneTutorialGacha* openMenu(int gachaState, int step, int monsters = 1, int boxMax = 20)
    {
        loadPlayer(gachaState, monsters, boxMax);
        TutorialManager::sharedTutorialManager()->setFirstGachaStep(step);
        return show<CCBSceneTutorialGacha>("CCBSceneTutorialGacha.ccbi");
    }
    void tap()
    {
        host.tap(CCPoint(160, 240));
        host.advance(0.05f);
    }
    // Taps until the navigator has no page left; the pages seen.
    int talkThrough(CCBSceneTutorialGacha* menu)
    {
        int pages = 0;
        while (menu->getNavigator() && menu->getNavigator()->isVisible() && pages < 20) {
            ++pages;
            tap();
        }
        return pages;
    }
    // The rare draw's row pressed through its button.
    static void pressRareRow(CCBSceneTutorialGacha* menu)
    {
        CCBScenePartsTutorialListGacha* list = menu->getList();
        for (int i = 0; list && i < list->getContentCount(); ++i) {
            CCBScenePartsTutorialGachaMenuItem* row = list->getRow(i);
            if (row && row->getButtonType() == 9) {
                row->pressedListButton(row->getButtonParts());
                return;
            }
        }
        ADD_FAILURE() << "no rare-draw row";
    }
    // The paths of the requests sent, in order, by the paths asked about.
    std::vector<std::string> sentPaths(const std::vector<std::string>& paths)
    {
        std::vector<std::string> out;
        for (const FakeHttpSent& sent : http->sent()) {
            for (const std::string& path : paths) {
                if (FakeHttpTransport::pathMatches(sent.url, path)) {
                    out.push_back(path);
                }
            }
        }
        return out;
    }
    static picojson::object bodyOf(const FakeHttpSent* sent)
    {
        picojson::value v;
        if (sent) {
            picojson::parse(v, sent->body);
        }
        return v.is<picojson::object>() ? v.get<picojson::object>() : picojson::object();
    }
};

TEST_F(TutorialGachaTest, AFullBoxHearsItsLinesAndGoesHomeWithoutAnUpdate)
{
    CCBSceneTutorialGacha* menu = openMenu(0, 0, 3, 2);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getNavigator(), nullptr);
    EXPECT_EQ(menu->getNavigator()->getNowMessage(), 54);
    EXPECT_EQ(talkThrough(menu), 5);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneMyPage.ccbi");
    EXPECT_EQ(player().first_gacha_state, 0);
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstGachaStep(), 0);
    EXPECT_TRUE(http->sent().empty());
}

TEST_F(TutorialGachaTest, TheFullLessonWritesTenAndItsLeaveSendsTheUpdateFirst)
{
    CCBSceneTutorialGacha* menu = openMenu(0, 0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getNavigator()->getNowMessage(), 53);
    EXPECT_EQ(player().first_gacha_state, 10);
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstGachaStep(), 10);
    ASSERT_NE(menu->getList()->getNaviCursor(), nullptr);
    EXPECT_FALSE(menu->getList()->getNaviCursor()->isVisible()) << "hidden while the navigator talks";
    EXPECT_EQ(talkThrough(menu), 8);
    EXPECT_TRUE(menu->getList()->getNaviCursor()->isVisible());

    // The half second after the last line: the rare row does not answer.
    pressRareRow(menu);
    EXPECT_FALSE(menu->isLeaving());
    EXPECT_EQ(CCBSceneTutorialGacha::selectedGachaLayout, nullptr);
    host.advance(0.5f);
    EXPECT_EQ(menu->getLessonState(), 20);
    http->hold(true);
    pressRareRow(menu);
    ASSERT_NE(CCBSceneTutorialGacha::selectedGachaLayout, nullptr);
    EXPECT_EQ(CCBSceneTutorialGacha::selectedGachaLayout->intForKey("buttonType"), 9);
    EXPECT_EQ(CCBSceneTutorialGacha::selectedGachaLayout->stringForKey("buttonName"), "Nt1");
    EXPECT_EQ(sounds.back(), "se_00125");
    host.advance(0.4f);
    // The update goes out at the end of "SceneOut"; the next scene waits for its answer.
    ASSERT_EQ(sentTo(kUpdate), 1u);
    const picojson::object body = bodyOf(http->lastSent(kUpdate));
    ASSERT_TRUE(body.count("gacha_state"));
    EXPECT_EQ(body.at("gacha_state").get<double>(), 1.0);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGacha.ccbi");
    http->hold(false);
    http->releaseAll();
    host.advance(0.2f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGachaConfirm.ccbi");
}

TEST_F(TutorialGachaTest, AFailedUpdateIsSentAgainFromTheErrorDialog)
{
    CCBSceneTutorialGacha* menu = openMenu(0, 0);
    ASSERT_NE(menu, nullptr);
    talkThrough(menu);
    host.advance(0.6f);
    http->answerOnce(kUpdate, FakeHttpAnswer::failure());
    pressRareRow(menu);
    host.advance(0.5f);
    EXPECT_EQ(sentTo(kUpdate), 1u);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGacha.ccbi") << "the scene stays in its leave";
    menu->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.3f);
    EXPECT_EQ(sentTo(kUpdate), 2u);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGachaConfirm.ccbi");
}

TEST_F(TutorialGachaTest, TheReminderLineAndTheFinishedLesson)
{
    CCBSceneTutorialGacha* menu = openMenu(10, 10);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getNavigator(), nullptr);
    EXPECT_EQ(menu->getNavigator()->getNowMessage(), 55);
    EXPECT_EQ(talkThrough(menu), 1);

    // Finished: no navigator, no cursor, and the rows answer at once.
    menu = openMenu(CCBSceneTutorialGacha::kLessonDone, 0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getNavigator(), nullptr);
    EXPECT_FALSE(menu->getList()->getNaviCursor()->isVisible());
    EXPECT_EQ(player().first_gacha_state, CCBSceneTutorialGacha::kLessonDone);
    pressRareRow(menu);
    EXPECT_TRUE(menu->isLeaving());
    host.advance(0.4f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGachaConfirm.ccbi");
    EXPECT_EQ(sentTo(kUpdate), 0u);
}

TEST_F(TutorialGachaTest, WhereNoLessonRunsTheBackAndTheFooterLeadOn)
{
    struct Case {
        int state;
        int step;
        bool lesson;
    };
    for (const Case& c : {Case{1, 1, false}, Case{20, 20, false}, Case{CCBSceneTutorialGacha::kLessonDone, 0, false},
                          Case{10, 10, true}}) {
        SCOPED_TRACE(c.state);
        CCBSceneTutorialGacha* menu = openMenu(c.state, c.step);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getFooter()->isMenuItemEnabled(), !c.lesson);
        menu->getCaption()->pressedBack(nullptr, 0);
        host.advance(0.4f);
        EXPECT_EQ(currentScene(), c.lesson ? "CCBSceneTutorialGacha.ccbi" : "CCBSceneShop.ccbi");
        EXPECT_EQ(sentTo(kUpdate), 0u);
    }
}

TEST_F(TutorialGachaTest, TheLayoutGivesTheListedRows)
{
    const int64_t in = kNow - 10, out = kNow - 5;
    setLayout({
        {{"inside", 9, in, kNow + 10}},
        {{"outside", 9, kNow - 100, out}},
        {{"alone", 0, -1, kNow + 10}},
        {{"pairA", 9, -1, -1}, {"pairB", 9, in, kNow + 10}},
        {{"gem", 1, in, kNow + 10}},
        {{"odd", 3, in, kNow + 10}},
    });
    CCBSceneTutorialGacha* menu = openMenu(CCBSceneTutorialGacha::kLessonDone, 0);
    ASSERT_NE(menu, nullptr);
    CCBScenePartsTutorialListGacha* list = menu->getList();
    std::vector<std::string> ids;
    for (int i = 0; i < list->getContentCount(); ++i) {
        auto* entry = static_cast<CCDictionary*>(list->getContentData()->objectAtIndex(i));
        EXPECT_EQ(entry->intForKey("index"), i);
        ids.push_back(entry->stringForKey("buttonName"));
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"Ninside", "Nalone", "NpairB", "Nodd"}));

    // The friend draw's period text in two lines, its button off under a badge of "1"; the
    // rare draw has no period text; type 3 is an empty row.
    auto* friendEntry = static_cast<CCDictionary*>(list->getContentData()->objectAtIndex(1));
    auto* event = static_cast<CCDictionary*>(static_cast<CCArray*>(friendEntry->objectForKey("event"))->objectAtIndex(0));
    EXPECT_EQ(event->stringForKey("periodInfo"), "Daily\nfree");
    CCBScenePartsTutorialGachaMenuItem* friendRow = list->getRow(1);
    ASSERT_NE(friendRow->getButtonParts(), nullptr);
    EXPECT_FALSE(friendRow->getButtonParts()->getButtonObj()->isEnabled());
    CCBObjIconBadge* badge = nullptr;
    for (CCObject* child : *friendRow->getButtonParts()->getChildren()) {
        badge = badge ? badge : dynamic_cast<CCBObjIconBadge*>(child);
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_STREQ(badge->getNumber()->getString(), "1");
    EXPECT_TRUE(list->getRow(0)->getButtonParts()->getButtonObj()->isEnabled());
    CCBScenePartsTutorialGachaMenuItem* odd = list->getRow(3);
    EXPECT_EQ(odd->getButtonParts(), nullptr);
    EXPECT_FLOAT_EQ(odd->getContentSize().height, 0.f);

    // The cursor sits on a rare row, below its button (further with a two-line first period).
    ASSERT_NE(list->getNaviCursor(), nullptr);
    auto* cursorRow = dynamic_cast<CCBScenePartsTutorialGachaMenuItem*>(list->getNaviCursor()->getParent());
    ASSERT_NE(cursorRow, nullptr);
    EXPECT_EQ(cursorRow->getButtonType(), 9);
    EXPECT_FLOAT_EQ(list->getNaviCursor()->getPositionY(), cursorRow->getButtonPosition().y - 34.f);
}

// The sample pack's menu binds its list, whose rows come from the layout.
TEST_F(TutorialGachaTest, TheSamplePacksMenuListsTheLayout)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    CCBSceneTutorialGacha* menu = openMenu(CCBSceneTutorialGacha::kLessonDone, 0);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getListView(), nullptr);
    ASSERT_NE(menu->getList(), nullptr);
    EXPECT_EQ(menu->getList()->getContentCount(), 2);
    EXPECT_TRUE(menu->getListView()->isScrollLock());
}

class TutorialGachaConfirmTest : public TutorialGachaTest {
protected:
    TutorialGachaConfirmTest()
    {
        writeScene("CCBSceneTutorialGacha.ccbi");
        CCDictionary* layout = CCDictionary::create();
        layout->setObject(CCString::create("First draw"), "buttonName");
        layout->retain();
        CCBSceneTutorialGacha::selectedGachaLayout = layout;
        http->answer("tool/checkalive", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        http->answer("gacha/exec", FakeHttpAnswer::respond(
                                       R"({"result_code": 1, "info": {"stage": 3}, "magicmap": {"7": {"serialid": 42,)"
                                       R"( "rarity": 5, "count": 1, "mapkeyid": 7}}})"));
    }
    ~TutorialGachaConfirmTest() override { GachaResultData::clear(); }
    CCBSceneTutorialGachaConfirm* openConfirm(int tutorial = 100)
    {
        loadPlayer(10, 1, 20, tutorial);
        return show<CCBSceneTutorialGachaConfirm>("CCBSceneTutorialGachaConfirm.ccbi");
    }
};

TEST_F(TutorialGachaConfirmTest, TwoPressesDrawOnceAfterTheCheckAndFillTheResult)
{
    CCBSceneTutorialGachaConfirm* scene = openConfirm();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getDialog(), "title"), "First draw");
    EXPECT_EQ(buttonNames(scene->getDialog()), (std::vector<std::string>{"gacha_button_ok"}));
    GachaResultData::initGachaState(1, 10, 0);
    http->hold(true);
    scene->pressedDialogButtonName("gacha_button_ok");
    scene->pressedDialogButtonName("gacha_button_ok");
    EXPECT_EQ(sounds.back(), "se_00134");
    http->hold(false);
    http->releaseAll();
    host.advance(0.1f);
    http->releaseAll();
    host.advance(0.1f);
    EXPECT_EQ(sentPaths({"tool/checkalive", "gacha/exec"}), (std::vector<std::string>{"tool/checkalive", "gacha/exec"}));
    const picojson::object body = bodyOf(http->lastSent("gacha/exec"));
    EXPECT_EQ(body.at("gacha").get<std::string>(), "tutorial");
    EXPECT_EQ(body.at("gachaid").get<std::string>(), "");
    EXPECT_TRUE(body.at("player").get<picojson::object>().empty());
    EXPECT_EQ(body.at("count").get<double>(), 1.0);
    EXPECT_EQ(GachaResultData::type, 9);
    EXPECT_EQ(GachaResultData::count, 1);
    EXPECT_EQ(GachaResultData::stage, 3);
    ASSERT_EQ(GachaResultData::mapDataList.size(), 1u);
    host.advance(0.4f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGachaRareStage.ccbi");
    EXPECT_EQ(sentTo("gacha/exec"), 1u);
}

TEST_F(TutorialGachaConfirmTest, NewAssetsStopTheDrawBehindTheBaseDialog)
{
    // At step 75 the tutorial pack is checked; with no list on file it counts as new.
    CCBSceneTutorialGachaConfirm* scene = openConfirm(75);
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("gacha_button_ok");
    host.advance(0.2f);
    EXPECT_EQ(sentTo("tool/checkalive"), 1u);
    EXPECT_EQ(sentTo("gacha/exec"), 0u);
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(buttonNames(dialogs.back()), (std::vector<std::string>{"assets_update_ok"}));
}

TEST_F(TutorialGachaConfirmTest, AfterAFailedDrawTheErrorButtonReopensTheConfirmationWhichDrawsAgain)
{
    CCBSceneTutorialGachaConfirm* scene = openConfirm();
    ASSERT_NE(scene, nullptr);
    http->answerOnce("gacha/exec", FakeHttpAnswer::failure());
    scene->pressedDialogButtonName("gacha_button_ok");
    host.advance(0.3f);
    EXPECT_FALSE(scene->isRequestRunning());
    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGachaConfirm.ccbi");
    scene = running<CCBSceneTutorialGachaConfirm>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getDialog(), nullptr);
    scene->pressedDialogButtonName("gacha_button_ok");
    host.advance(0.3f);
    EXPECT_EQ(sentTo("gacha/exec"), 2u);
    host.advance(0.4f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGachaRareStage.ccbi");
}

} // namespace
} // namespace ccb_test
