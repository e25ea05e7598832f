// The tutorial quest dial: the dial's geometry, the one area and the step's quest, the stamina
// checks with their dialogs and the gem heal, and the way on to the helper selection, by a tap on
// the focused row where the focus button lies over it.

#include <gtest/gtest.h>

#include <cmath>

#include "Classes/ccb/QuestMenuTest.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBQuestMenuArrow.h"
#include "ccb/scene/CCBSceneQuest.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuest.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsQuestMenu.h"
#include "ccb/sceneparts/CCBScenePartsTutorialQuestMenuDial.h"
#include "ccb/sceneparts/QuestDialGeometry.h"
#include "common/KvSettings.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/core/CCScene.h"
#include "platform/android/pdkt.h"
#include "shell/driver/NamedPress.h"
#include "support/TestLog.h"

namespace ccb_test {
namespace {

using namespace engine;

constexpr const char* kMaster = R"({"scenario": {
  "area_data": {"999": {"name": "Training Grounds", "world_id": 1, "location_id": "LO000001"}},
  "quest_data": {
    "99990101": {"name": "First Steps", "id": 99990101, "area_id": 999, "location_id": "LO9990101", "stamina_cost": 5},
    "99990201": {"name": "Second Steps", "id": 99990201, "area_id": 999, "location_id": "LO9990102", "stamina_cost": 5}}},
  "user": {"coin_cost_data": {"1": {"id": 1, "cost_type": 1, "cost": 1}}}})";

class TutorialQuestDialTest : public QuestMenuTest {
protected:
    TutorialQuestDialTest()
    {
        writeRowFile();
        write("interface/sceneparts/CCBScenePartsTutorialQuestMenuDial.ccbi",
              SceneFileWriter("CCBScenePartsTutorialQuestMenuDial"));
        SceneFileWriter file("CCBSceneTutorialQuest");
        for (const char* timeline : {"SceneIn", "SceneOut", "SceneQuestSelect", "SceneDialMenuOn", "SceneDialMenuOff"}) {
            file.addSequence(timeline, 0.1f);
        }
        SceneNode& root = file.root();
        root.add(SceneNode("CCBScenePartsTutorialFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        root.add(SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
        root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbWorldViewNode"));
        root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbDialCursor"));
        root.add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbCursorNode").set("position", SceneValue::position(160, 300)));
        root.add(SceneNode("CCBScenePartsListScrollView")
                     .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                     .set("contentSize", SceneValue::size(320, 220))
                     .set("container", SceneValue::ccbFile("interface/sceneparts/CCBScenePartsTutorialQuestMenuDial.ccbi")));
        // The focus button over the dial's focus line, as the sample pack has it.
        root.add(SceneNode("CCControlButton")
                     .member(kSceneTargetDocumentRoot, "_ccbForcusButton")
                     .set("position", SceneValue::position(170, 90))
                     .set("preferedSize", SceneValue::size(240, 40))
                     .set("ccControl", SceneValue::blockCCControl("pressedDialMenu:", kSceneTargetDocumentRoot,
                                                                   CCControlEventTouchUpInside)));
        root.add(SceneNode("CCBQuestMenuArrow").member(kSceneTargetDocumentRoot, "_ccbDialArrowUp"));
        root.add(SceneNode("CCBQuestMenuArrow").member(kSceneTargetDocumentRoot, "_ccbDialArrowDown"));
        write("interface/scene/CCBSceneTutorialQuest.ccbi", file);
        writeMap("interface/worldmap/CCBMapWorld01.ccbi", "CCBQuestWorld", {"LO000001"});
        writeMap("interface/worldmap/CCBMapArea999.ccbi", "CCBQuestArea", {"LO9990101", "LO9990102"});
        for (const char* leave : {"CCBSceneTutorialQuestFriendsHelp", "CCBSceneMyPage", "CCBSceneShopGem"}) {
            writeScene(std::string(leave) + ".ccbi");
        }
        loadMaster(kMaster);
        KvSettings::set(KvSetting::PublisherAppId, int64_t{100023});
        KvSettings::set(KvSetting::PublisherItemId, int64_t{6666});
    }
    void write(const std::string& path, const SceneFileWriter& file)
    {
        std::vector<unsigned char> bytes = file.bytes();
        res.write(path, std::string(bytes.begin(), bytes.end()));
    }
    void writeMap(const std::string& path, const char* rootClass, const std::vector<std::string>& locations)
    {
        SceneFileWriter file(rootClass);
        file.addSequence("Default Timeline", 0.1f);
        file.addSequence("SceneIdle99990201", 0.1f);
        float x = 60;
        for (const std::string& id : locations) {
            file.root().add(SceneNode("CCBQuestPointDataObj")
                                .set("position", SceneValue::position(x, 200))
                                .extra("locationId", SceneValue::string(id))
                                .extra("isRoute", SceneValue::check(true)));
            x += 60;
        }
        write(path, file);
    }
    void loadPlayer(int step, int stamina, int staminaMax, int stone = 3)
    {
        loadSave("{\"player\": {\"tutorial\": " + std::to_string(step) + ", \"stamina\": " + std::to_string(stamina) +
                 ", \"staminaMax\": " + std::to_string(staminaMax) + ", \"stone\": " + std::to_string(stone) +
                 ", \"teamSlot\": 0}, \"areas\": {\"999\": {\"state\": 9}}}");
        save()->setStamina(stamina);
    }
    CCBSceneTutorialQuest* open()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* built = manager->createScene(manager->getSceneFilePath(CCBSceneTutorialQuest::kFile), "SceneIn", nullptr);
        if (!built) {
            return nullptr;
        }
        if (host.director()->getRunningScene()) {
            host.director()->replaceScene(built);
            host.tick();
        } else {
            host.runScene(built);
        }
        CCScene* scene = host.director()->getRunningScene();
        return dynamic_cast<CCBSceneTutorialQuest*>(scene->getChildren()->objectAtIndex(0));
    }
    // Ticks until the scene reaches the state (at most 600 frames).
    bool runUntil(CCBSceneTutorialQuest* quest, int state)
    {
        for (int i = 0; i < 600 && quest->getState() != state; ++i) {
            host.tick();
        }
        return quest->getState() == state;
    }
    // Opens the dial at the step and walks it to the quest list.
    CCBSceneTutorialQuest* openQuestList(int step, int stamina, int staminaMax, int stone = 3)
    {
        loadPlayer(step, stamina, staminaMax, stone);
        CCBSceneTutorialQuest* quest = open();
        if (!quest || !runUntil(quest, CCBSceneTutorialQuest::kStateAreaIdle)) {
            return nullptr;
        }
        quest->pressedDialMenu(nullptr, 0);
        return runUntil(quest, CCBSceneTutorialQuest::kStateQuestIdle) ? quest : nullptr;
    }
    SaveQuestInfoData questInfo()
    {
        SaveQuestInfoData info;
        save()->initQuestInfoData(&info);
        save()->getQuestInfoData(&info);
        return info;
    }
    std::string currentScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    int focusedQuest(CCBSceneTutorialQuest* quest)
    {
        CCBScenePartsQuestMenu* row = quest->getDial()->getFocusMenuIndex(quest->getDial()->getFocusIndex());
        return row ? row->m_id : 0;
    }
};

TEST(TutorialQuestDialGeometry, PositionsGiveFocusScaleCurveSnapAndPointer)
{
    const questdial::Column column{30.f, 15.f, 12.f};
    const CCPoint centre(320.f, -90.f);
    const struct {
        float dialY;
        int rows;
        int focus;
        float rowY;     // of the focused row
        float scale;
        float curveAt;  // height of a row in the view
        float curveX;
    } cases[] = {
        {0.f, 3, 0, 90.f, 1.f, 90.f, 320.f - 125.f},
        {-20.f, 3, 1, 120.f, 1.f - 10.f / 54.f, 0.f, 320.f - std::sqrt(125.f * 125.f - 90.f * 90.f)},
        {-44.f, 3, 1, 120.f, 0.75f, 300.f, 445.f},  // 1 - 14 / 54 would be below the floor
        {-200.f, 3, 2, 150.f, 0.75f, -40.f, 445.f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(questdial::focusIndex(column, c.dialY, c.rows), c.focus) << c.dialY;
        EXPECT_NEAR(questdial::focusScale(c.rowY, c.dialY, false), c.scale, 1e-4f) << c.dialY;
        EXPECT_NEAR(questdial::circleX(0.f, c.curveAt, centre, 125.f), c.curveX, 1e-2f) << c.curveAt;
    }
    // The pointer: 22 degrees per 40 points from the focus line, within 24 either way.
    EXPECT_FLOAT_EQ(CCBSceneQuest::cursorAngleFor(20.f, 90.f), 11.f);
    EXPECT_FLOAT_EQ(CCBSceneQuest::cursorAngleFor(-20.f, 90.f), -11.f);
    EXPECT_FLOAT_EQ(CCBSceneQuest::cursorAngleFor(200.f, 90.f), 24.f);
    EXPECT_FLOAT_EQ(CCBSceneQuest::cursorAngleFor(-200.f, 90.f), -24.f);
}

TEST_F(TutorialQuestDialTest, TheSnapTakesAHundredthOfTheDistanceAtMostAThirdOfASecond)
{
    loadPlayer(20, 10, 10);
    auto* view = CCBScenePartsListScrollView::create();
    view->setViewSize(CCSize(320, 30));
    auto* dial = CCBScenePartsTutorialQuestMenuDial::create();
    view->setContainer(dial);
    scene->addChild(view);
    dial->reloadContainer();
    dial->setContentSize(CCSize(320, 400));
    // The glide starts from the column's place: 10 points take 0.1 s, 70 points the cap of 0.3 s.
    const struct {
        float from;
        float y;
        float target;
        float seconds;
    } cases[] = {{-20.f, -20.f, -30.f, 0.1f}, {-100.f, -20.f, -30.f, 0.3f}};
    for (const auto& c : cases) {
        view->setContentOffset(CCPoint(0, c.from), false);
        dial->fitScrollView(view, c.y, false);
        host.advance(c.seconds * 0.5f);
        EXPECT_NE(dial->getPositionY(), c.target) << c.from;
        host.advance(c.seconds * 0.5f + 0.05f);
        EXPECT_FLOAT_EQ(dial->getPositionY(), c.target) << c.from;
    }
}

TEST_F(TutorialQuestDialTest, TheDialOffersTheOneAreaThenOnlyTheStepsQuestWithBothArrowsHidden)
{
    for (int step : {20, 40}) {
        CCBSceneTutorialQuest* quest = openQuestList(step, 10, 10);
        ASSERT_NE(quest, nullptr) << step;
        EXPECT_EQ(quest->getDial()->getRowCount(), 1);
        EXPECT_EQ(focusedQuest(quest), step == 20 ? 99990101 : 99990201);
        EXPECT_FALSE(quest->getArrowUp()->isVisible());
        EXPECT_FALSE(quest->getArrowDown()->isVisible());
    }
    bool up = true;
    bool down = true;
    CCBSceneTutorialQuest::arrowsFor(1, 0, &up, &down);
    EXPECT_FALSE(up || down);
    CCBSceneTutorialQuest::arrowsFor(3, 1, &up, &down);
    EXPECT_TRUE(up && down);
}

// The focus button takes the touches over the focused row: a tap on the row's face chooses it, the
// area and then the quest.
TEST_F(TutorialQuestDialTest, ATapOnTheFocusedRowChoosesItThroughTheFocusButtonOverIt)
{
    loadPlayer(20, 5, 10);
    CCBSceneTutorialQuest* quest = open();
    ASSERT_TRUE(quest && runUntil(quest, CCBSceneTutorialQuest::kStateAreaIdle));
    for (int state : {CCBSceneTutorialQuest::kStateQuestIdle, CCBSceneTutorialQuest::kStateLeave}) {
        CCNode* button = shell::findNamedControl("_ccbForcusButton");
        ASSERT_NE(button, nullptr) << state;
        CCNode* row = quest->getDial()->getFocusMenuIndex(quest->getDial()->getFocusIndex());
        ASSERT_NE(row, nullptr) << state;
        const CCPoint at(button->convertToWorldSpace(CCPointZero).x + button->getContentSize().width / 2,
                         row->convertToWorldSpace(CCPointZero).y);
        EXPECT_TRUE(quest->getScrollView()->getViewRect().containsPoint(at)) << state;
        EXPECT_TRUE(button->boundingBox().containsPoint(button->getParent()->convertToNodeSpace(at))) << state;
        host.tap(at);
        EXPECT_TRUE(runUntil(quest, state)) << state;
    }
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialQuestFriendsHelp.ccbi");
    EXPECT_EQ(questInfo().quest, 99990101);
}

TEST_F(TutorialQuestDialTest, AtStepFortyAPressOnTheFirstQuestIsIgnored)
{
    CCBSceneTutorialQuest* quest = openQuestList(40, 10, 10);
    ASSERT_NE(quest, nullptr);
    quest->getDial()->getFocusMenuIndex(0)->m_id = 99990101;
    quest->pressedDialMenu(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(quest->getState(), CCBSceneTutorialQuest::kStateQuestIdle);
    EXPECT_EQ(questInfo().quest, 0);
    EXPECT_EQ(quest->getNextSceneName(), "");
}

TEST_F(TutorialQuestDialTest, StaminaCoveringTheCostLeadsToTheHelperSelection)
{
    CCBSceneTutorialQuest* quest = openQuestList(20, 5, 10);
    ASSERT_NE(quest, nullptr);
    quest->pressedDialMenu(nullptr, 0);
    float fade = 0.f;
    for (int i = 0; i < 40 && currentScene() != "CCBSceneTutorialQuestFriendsHelp.ccbi"; ++i) {
        host.tick(1, 0.02f);
        if (auto* transition = dynamic_cast<CCTransitionFade*>(host.director()->getRunningScene())) {
            fade = transition->getDuration();
        }
    }
    EXPECT_EQ(currentScene(), "CCBSceneTutorialQuestFriendsHelp.ccbi");
    EXPECT_FLOAT_EQ(fade, 0.2f) << "the dial leaves through a fade";
    const SaveQuestInfoData info = questInfo();
    EXPECT_EQ(info.area, 999);
    EXPECT_EQ(info.quest, 99990101);
    EXPECT_EQ(info.selectFriend, 0);
}

TEST_F(TutorialQuestDialTest, TooLittleStaminaOpensTheShortageOrTheHealAndAHealFillsIt)
{
    const struct {
        int stamina;
        int staminaMax;
        const char* button;
    } cases[] = {{4, 4, "StaminaUpperShortage_Ok"}, {2, 10, "buttonStaminaHealConfirm"}};
    for (const auto& c : cases) {
        CCBSceneTutorialQuest* quest = openQuestList(20, c.stamina, c.staminaMax);
        ASSERT_NE(quest, nullptr);
        quest->pressedDialMenu(nullptr, 0);
        ASSERT_NE(quest->getDialog(), nullptr) << c.button;
        const std::vector<std::string> names = buttonNames(quest->getDialog());
        EXPECT_NE(std::find(names.begin(), names.end(), c.button), names.end()) << c.button;
        EXPECT_FALSE(quest->isDialTouchEnabled());
        EXPECT_EQ(quest->getState(), CCBSceneTutorialQuest::kStateQuestIdle);
    }

    pdkt::setLoginToken("secret-login-token");
    http->clearSent();
    http->answerOnce("update/stamina_heal", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    CCBSceneTutorialQuest* quest = openQuestList(20, 2, 10, 3);
    ASSERT_NE(quest, nullptr);
    quest->pressedDialMenu(nullptr, 0);
    testing_support::ScopedLogCapture log;
    quest->pressedDialogButtonName("buttonStaminaHealConfirm");
    host.advance(0.3f);
    const FakeHttpSent* sent = http->lastSent("update/stamina_heal");
    ASSERT_NE(sent, nullptr);
    for (const char* part : {R"("player":{})", R"("item_id":6666)", R"("item_quantity":1)", R"("client_type":2)",
                             R"("app_id":100023)", R"("access_token":"secret-login-token")", R"("uid")", R"("platform")"}) {
        EXPECT_NE(sent->body.find(part), std::string::npos) << part << " in " << sent->body;
    }
    EXPECT_FALSE(log.contains("secret-login-token"));
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ(player.stone, 2);
    EXPECT_EQ(save()->getStamina(), 10);
    EXPECT_EQ(buttonNames(quest->getDialog()), (std::vector<std::string>{"buttonStaminaHealSuccess"}));
    quest->pressedDialogButtonName("buttonStaminaHealSuccess");
    EXPECT_EQ(quest->getDialog(), nullptr);
    EXPECT_TRUE(quest->isDialTouchEnabled());
}

TEST_F(TutorialQuestDialTest, AnErrorDialogLeadsToTheHomePage)
{
    CCBSceneTutorialQuest* quest = openQuestList(20, 2, 10, 3);
    ASSERT_NE(quest, nullptr);
    http->answerOnce("update/stamina_heal", FakeHttpAnswer::failure());
    quest->pressedDialMenu(nullptr, 0);
    quest->pressedDialogButtonName("buttonStaminaHealConfirm");
    host.advance(0.3f);
    quest->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneMyPage.ccbi");
}

} // namespace
} // namespace ccb_test
