// The tutorial quest start: the team slot's party with the tutorial helper and an inert pager,
// the "dungeon/start" body, the stamina check that sends the player to the title, and the way
// into the tutorial dungeon once the music has stopped (after the step request at 11 and 30).

#include <gtest/gtest.h>

#include <picojson.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/BattleManager.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuestMap.h"
#include "ccb/scene/tutorial/CCBSceneTutorialQuestStart.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsTutorialQuestPartyPanel.h"
#include "common/CriManager.h"
#include "common/KvSettings.h"
#include "data/KvHttpResponseData.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/platform/CCFileUtils.h"
#include "map/PlayingDungeonManager.h"
#include "shell/audio/AudioKit.h"
#include "sprite/CCSpriteButtonBase.h"
#include "support/TestFloorFile.h"
#include "support/TestPaths.h"
#include "support/TestPress.h"

namespace ccb_test {
namespace {

using namespace engine;
using Start = CCBSceneTutorialQuestStart;

constexpr int kHelper = 999999999;
const char* const kScenario = R"(, "scenario": {
    "area_data": {"999": {"name": "Training Grounds", "world_id": 1, "location_id": "LO000001"}},
    "quest_data": {
    "99990101": {"name": "First Steps", "id": 99990101, "area_id": 999, "location_id": "LO9990101", "stamina_cost": 5},
    "99990201": {"name": "Second Steps", "id": 99990201, "area_id": 999, "location_id": "LO9990102", "stamina_cost": 5}}})";
const char* const kStartAnswer = R"({"result_code": 1, "session_key": "t1", "dungeon_save": {"floor":)"
                                 R"( {"area_id": 999, "quest_id": 99990101, "variation_id": 1}}})";

class TutorialQuestStartTest : public SceneTest {
protected:
    TutorialQuestStartTest()
    {
        res.write("local/" + testing_support::floorFileName(999, 1),
                  testing_support::floorFile(R"({"room": {"0": {"imageID": 1, "movable": 1, "state": 1}}})"));
        writeSceneFile("interface/scene/CCBSceneTutorialQuestStart.ccbi", "CCBSceneTutorialQuestStart",
                       [](SceneFileWriter& file) {
                           file.addSequence("SceneIn", 0.2f);
                           file.addSequence("SceneIdle", 0.2f);
                           file.addSequence("SceneOut", 0.2f);
                           file.chain("SceneIn", "SceneIdle");
                           auto member = [](const char* cls, const char* name) {
                               return SceneNode(cls).member(kSceneTargetDocumentRoot, name);
                           };
                           SceneNode& root = file.root();
                           root.add(member("CCBScenePartsTutorialFooter", "_ccbFooter"));
                           root.add(member("CCBScenePartsCaption", "_ccbCaption"));
                           for (const char* node : {"_ccbNodePanel", "_ccbWorldViewNode", "_ccbQuestStartNode", "_ccbPager"}) {
                               root.add(member("CCNode", node));
                           }
                           root.add(member("CCLabelBMFont", "_ccbAreaName"));
                           root.add(member("CCLabelBMFont", "_ccbQuestName"));
                           root.add(member("CCLayerColor", "_ccbBgWhite").set("visible", SceneValue::check(false)));
                           root.add(member("CCControlButton", "_ccbButtonQuestStart")
                                        .set("preferedSize", SceneValue::size(120, 40))
                                        .set("title|1", SceneValue::string("Go")));
                       });
        writeSceneFile(CCBScenePartsTutorialQuestPartyPanel::kFile, "CCBScenePartsTutorialQuestPartyPanel",
                       [](SceneFileWriter& file) {
                           SceneNode thumbnails("CCSprite");
                           thumbnails.member(kSceneTargetDocumentRoot, "_ccbThumbnails");
                           for (int slot = 0; slot <= 5; ++slot) {
                               thumbnails.add(SceneNode("CCSprite")
                                                  .set("tag", SceneValue::integer(slot))
                                                  .set("position", SceneValue::position(40.f * slot, 0)));
                           }
                           file.root().add(thumbnails);
                           file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbStatusFrame"));
                           file.root().add(SceneNode("CCSpriteButtonBase").member(kSceneTargetDocumentRoot, "_ccbSpriteLeft"));
                           file.root().add(SceneNode("CCSpriteButtonBase").member(kSceneTargetDocumentRoot, "_ccbSpriteRight"));
                       });
        writeSceneFile("interface/obj/CCBTutorialNavigateCursor.ccbi", "CCBTutorialNavigateCursor", nullptr);
        writeSceneFile("interface/worldmap/CCBMapArea999.ccbi", "CCBQuestArea", nullptr);
        for (const char* next : {"CCBSceneTutorialQuestMap.ccbi", "CCBSceneTop.ccbi", "CCBSceneQuest.ccbi"}) {
            writeScene(next);
        }
        loadMonsters(testing_support::slimeJson() + "," + testing_support::slimeJson(210009999, "Fluffy"), kScenario);
        BattleManager::sharedBattleManager()->setSupportFriendID(0);
        PlayingDungeonManager::sharedPlayingDungeonManager()->setSessionKey("");
    }
    ~TutorialQuestStartTest() override { CriManager::resetState(); }
    void loadPlayer(int step, int stamina, int teamSlot = 1)
    {
        loadSave(R"({"player": {"usrId": 10001, "tutorial": )" + std::to_string(step) + R"(, "stamina": )" +
                 std::to_string(stamina) + R"(, "staminaMax": 20, "teamSlot": )" + std::to_string(teamSlot) +
                 R"(}, "monster": {"0001": {"serialid": 100000001, "lv": 5}},
                 "team": {"0001": {"leader": 1, "member1": -1, "member2": -1, "member3": -1, "member4": -1}},
                 "questInfo": {"area": 999, "quest": 99990101, "selectFriend": 999999999, "extraInventryId": -1}})");
        save()->setStamina(stamina);
    }
    Start* open(int step, int stamina = 20)
    {
        loadPlayer(step, stamina);
        CCBSceneManager::sharedCCBSceneManager()->openScene(Start::kFile, "SceneIn", nullptr);
        host.tick();
        host.advance(0.6f);
        return current();
    }
    Start* current() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<Start*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    std::vector<std::string> sentPaths()
    {
        std::vector<std::string> paths;
        for (const FakeHttpSent& sent : http->sent()) {
            for (const char* path : {"dungeon/start", "update/tutorial", "tool/checkalive"}) {
                if (FakeHttpTransport::pathMatches(sent.url, path)) {
                    paths.push_back(path);
                }
            }
        }
        return paths;
    }
    static std::string currentScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    bool heard(const char* cue) const { return std::find(sounds.begin(), sounds.end(), cue) != sounds.end(); }
};

TEST_F(TutorialQuestStartTest, TheTeamSlotsPartyShowsWithTheHelperAndThePagerTakesNothing)
{
    Start* scene = open(20);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getPager(), nullptr) << "the pager replaces the panel once idle";
    EXPECT_FALSE(scene->getPager()->isTouchEnabled());
    EXPECT_EQ(Start::m_nSlot, 1);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getSupportFriendID(), kHelper);
    EXPECT_NE(scene->getStartButton()->getChildByTag(Start::kCursorTag), nullptr);
    CCBScenePartsTutorialQuestPartyPanel* panel = scene->getPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getLeftArrow()->isVisible());
    EXPECT_FALSE(panel->getRightArrow()->isVisible());
    EXPECT_TRUE(panel->getThumbnails()->getChildByTag(0)->isVisible()) << "the leader";
    EXPECT_FALSE(panel->getThumbnails()->getChildByTag(1)->isVisible()) << "an empty slot";
    // The arrows take no taps: a finger on one moves no page.
    EXPECT_FALSE(panel->getRightArrow()->getTapEnable());
    testing_support::press(panel->getRightArrow());
    host.advance(0.6f);
    EXPECT_EQ(Start::m_nSlot, 1);
    EXPECT_EQ(scene->getPager()->getCurrentScreen(), 1u);
}

TEST_F(TutorialQuestStartTest, TheBodyNamesTheSlotTheTutorialHelperAndTheStepsQuest)
{
    loadPlayer(40, 20);
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    info.quest = 99990201;
    save()->setQuestInfoData(&info);
    const picojson::value body(Start::createPostData(3));
    const picojson::value& help = body.get("help");
    const picojson::value& leader = help.get("leader");
    const picojson::value& dungeon = body.get("dungeon");
    EXPECT_EQ(body.get("select_party").to_str(), "0003");
    const struct {
        const picojson::value& in;
        const char* key;
        double value;
    } numbers[] = {
        {help, "usrId", kHelper},       {help, "friendFlag", 1},         {leader, "serialid", 210009999},
        {leader, "lv", 1},              {leader, "friend_lv", 1},        {leader, "friend_active", 0},
        {leader, "hpPlus", 0},          {leader, "favorite", 0},         {leader, "type", 1},
        {dungeon, "area_id", 999},      {dungeon, "quest_id", 99990201}, {dungeon, "stamina_cost", 5},
        {body, "mapkeyid", -1},         {body, "tutorial", 40},
    };
    for (const auto& n : numbers) {
        ASSERT_TRUE(n.in.get(n.key).is<double>()) << n.key;
        EXPECT_EQ(n.in.get(n.key).get<double>(), n.value) << n.key;
    }
    EXPECT_EQ(leader.get("friend_nm").to_str(), "Fluffy");
    EXPECT_EQ(leader.get("skill_ids").get<picojson::array>().size(), 4u);
}

TEST_F(TutorialQuestStartTest, ASecondPressWhileTheStartIsInFlightSendsNothing)
{
    Start* scene = open(20);
    ASSERT_NE(scene, nullptr);
    http->hold(true);
    scene->pressedQuestStart(nullptr, 0);
    scene->pressedQuestStart(nullptr, 0);
    host.advance(0.2f);
    EXPECT_EQ(sentPaths(), std::vector<std::string>{"dungeon/start"});
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    EXPECT_EQ(info.quest, 99990101);
    EXPECT_EQ(info.team, 1);
}

// A departure pressed while the scene still comes in, and answered before its idle timeline
// ends: the end of that timeline leaves the start button off.
TEST_F(TutorialQuestStartTest, APressAfterAnAnswerThatCameBeforeTheIdleTimelineEndedSendsNothing)
{
    loadPlayer(20, 20);
    http->answer("dungeon/start", FakeHttpAnswer::respond(kStartAnswer));
    CCBSceneManager::sharedCCBSceneManager()->openScene(Start::kFile, "SceneIn", nullptr);
    host.tick();
    host.advance(0.05f);
    Start* scene = current();
    ASSERT_NE(scene, nullptr);
    scene->pressedQuestStart(nullptr, 0);
    host.advance(0.5f);
    ASSERT_NE(scene->getPhase(), 0) << "answered";
    EXPECT_FALSE(scene->isSceneTouchEnabled());
    scene->pressedQuestStart(nullptr, 0);
    host.advance(0.2f);
    EXPECT_EQ(sentPaths(), std::vector<std::string>{"dungeon/start"});
}

// A failed departure turns the button back on; the error dialog's button sends it again, and
// once that is answered a press sends nothing more (a second start the server refuses).
TEST_F(TutorialQuestStartTest, APressAfterTheRetriedStartWasAnsweredSendsNothing)
{
    Start* scene = open(20);
    ASSERT_NE(scene, nullptr);
    http->answerOnce("dungeon/start", FakeHttpAnswer::failure());
    scene->pressedQuestStart(nullptr, 0);
    host.advance(0.2f);
    EXPECT_TRUE(scene->isSceneTouchEnabled()) << "on again after the error";
    http->answerOnce("dungeon/start", FakeHttpAnswer::respond(kStartAnswer));
    scene->pressedDialogButtonName("http_errdig_ok");
    host.advance(0.2f);
    ASSERT_NE(scene->getPhase(), 0) << "answered";
    EXPECT_FALSE(scene->isSceneTouchEnabled());
    scene->pressedQuestStart(nullptr, 0);
    host.advance(0.2f);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"dungeon/start", "dungeon/start"}));
}

// D5: the title replaces the scene while "dungeon/start" is still sent; its answer reaches no
// completion of the replaced scene and the title's own answers keep their turn.
TEST_F(TutorialQuestStartTest, StaminaEqualToTheCostSendsThePlayerToTheTitle)
{
    Start* scene = open(20, 5);
    ASSERT_NE(scene, nullptr);
    http->answer("dungeon/start", FakeHttpAnswer::respond(kStartAnswer));
    http->answer("tool/checkalive", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    http->hold(true);
    scene->pressedQuestStart(nullptr, 0);
    host.advance(1.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTop.ccbi");
    CCScene* running = host.director()->getRunningScene();
    auto* title = dynamic_cast<TestScene*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(title, nullptr);
    picojson::object empty;
    title->httpRequest("tool/checkalive", &empty, title, callfuncND_selector(TestScene::onReply));
    http->releaseAll();
    http->hold(false);
    for (int i = 0; i < 10; ++i) {
        http.deliver();
        host.tick();
    }
    host.advance(1.f);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"dungeon/start", "tool/checkalive"}));
    EXPECT_EQ(title->replyCodes, std::vector<int>{1});
    EXPECT_EQ(PlayingDungeonManager::sharedPlayingDungeonManager()->getSessionKey(), "");
    EXPECT_FALSE(heard("se_00018"));
    EXPECT_EQ(currentScene(), "CCBSceneTop.ccbi");
}

TEST_F(TutorialQuestStartTest, TheDungeonOpensOnlyOnceTheMusicHasStoppedAndTheFadesAreOver)
{
    testing_support::TempDir assets;
    CriManager::resetState();
    shell::AudioKit::setAssetsFolder(assets.path());
    const std::string folder = "Published-iOS/sound/Android/";
    assets.write(folder + "quorvath.acf", "acf");
    assets.write(folder + "preinstall.acb", shell::AudioKit::formatBank({{"bg_0023", 0, 600000, true}}));
    assets.write(folder + "preinstall.awb", "awb");
    CriManager* sound = CriManager::sharedCriManager();
    sound->initializeADX();
    sound->playADXBGM("bg_0023", true, 0.f);
    for (int i = 0; i < 20 && !sound->playingBGM(); ++i) {
        sound->exec(0.02f);
    }
    ASSERT_TRUE(sound->playingBGM());

    Start* scene = open(20);
    ASSERT_NE(scene, nullptr);
    http->answerOnce("dungeon/start", FakeHttpAnswer::respond(kStartAnswer));
    scene->pressedQuestStart(nullptr, 0);
    host.advance(0.3f);
    EXPECT_EQ(scene->getPhase(), Start::kPhaseAnswered);
    EXPECT_TRUE(heard("se_00018"));
    EXPECT_EQ(PlayingDungeonManager::sharedPlayingDungeonManager()->getSessionKey(), "t1");
    host.advance(3.f);  // the sound kit is not ticked here: the music plays on
    EXPECT_EQ(currentScene(), Start::kFile);
    sound->forceStopADXBGM();
    host.advance(0.15f);
    EXPECT_EQ(scene->getPhase(), Start::kPhaseSoundStopped);
    host.advance(0.7f);
    EXPECT_EQ(currentScene(), Start::kFile) << "the white fade runs for a second";
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialQuestMap.ccbi");
    EXPECT_TRUE(sentPaths() == std::vector<std::string>{"dungeon/start"}) << "no step request at 20";
}

TEST_F(TutorialQuestStartTest, AtStepsElevenAndThirtyTheStepRequestGoesFirst)
{
    const struct {
        int step;
        int next;
    } cases[] = {{11, 20}, {30, 40}};
    for (const auto& c : cases) {
        http->clearSent();
        Start* scene = open(c.step);
        ASSERT_NE(scene, nullptr);
        http->answerOnce("dungeon/start", FakeHttpAnswer::respond(kStartAnswer));
        http->answerOnce("update/tutorial", FakeHttpAnswer::failure());
        scene->pressedQuestStart(nullptr, 0);
        host.advance(2.f);
        EXPECT_EQ(sentPaths(), (std::vector<std::string>{"dungeon/start", "update/tutorial"})) << c.step;
        EXPECT_EQ(currentScene(), Start::kFile) << "a failed step request opens nothing";
        // The error dialog's button starts over with "dungeon/start".
        http->answerOnce("dungeon/start", FakeHttpAnswer::respond(kStartAnswer));
        http->answerOnce("update/tutorial", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        scene->pressedDialogButtonName("http_errdig_ok");
        host.advance(2.5f);
        EXPECT_EQ(sentPaths(), (std::vector<std::string>{"dungeon/start", "update/tutorial", "dungeon/start",
                                                         "update/tutorial"}))
            << c.step;
        const FakeHttpSent* step = http->lastSent("update/tutorial");
        ASSERT_NE(step, nullptr);
        EXPECT_NE(step->body.find("\"tutorial\":" + std::to_string(c.next)), std::string::npos) << step->body;
        SavePlayerData player;
        save()->getPlayerData(&player);
        EXPECT_EQ(player.tutorial, c.next);
        EXPECT_EQ(currentScene(), "CCBSceneTutorialQuestMap.ccbi") << c.step;
    }
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The server's fixtures with the sample pack (whose "local" folder holds the tutorial floors)
// and the first tutorial quest chosen with the tutorial helper.
class TutorialServerTest : public SceneServerTest {
protected:
    void useTutorialSelection()
    {
        useServerFixtures();
        const std::string pack = testing_support::packDir();
        CCFileUtils::sharedFileUtils()->setSearchPaths({pack + "/Published-iOS-EN/", pack + "/", res.path()});
        SaveQuestInfoData info;
        save()->initQuestInfoData(&info);
        info.area = 999;
        info.quest = 99990101;
        info.selectFriend = 999999999;
        save()->setQuestInfoData(&info);
        save()->setStamina(20);
    }
};

// The sample pack's tutorial departure against the local game server: the server takes the
// tutorial helper and quest and answers the tutorial floor, which the tutorial dungeon opens on.
class TutorialQuestStartServerTest : public TutorialServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useTutorialSelection();
    }
    static std::string currentScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(TutorialQuestStartServerTest, TheServerTakesTheTutorialDepartureAndTheDungeonOpensOnItsFloor)
{
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCScene* scene = manager->createScene(manager->getSceneFilePath(CCBSceneTutorialQuestStart::kFile), "SceneIn", nullptr);
    ASSERT_NE(scene, nullptr);
    host.runScene(scene);
    host.advance(0.8f);
    auto* start = dynamic_cast<CCBSceneTutorialQuestStart*>(scene->getChildren()->objectAtIndex(0));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->getPanel(), nullptr) << "the sample pack's party panel";
    start->pressedQuestStart(nullptr, 0);
    ASSERT_TRUE(waitFor([] { return currentScene() == "CCBSceneTutorialQuestMap.ccbi"; }));
    const std::string checked = server.command(R"({"cmd": "log"})");
    EXPECT_NE(checked.find(R"("api":"dungeon/start")"), std::string::npos) << checked;
    EXPECT_EQ(checked.find("refused"), std::string::npos) << checked;
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    EXPECT_FALSE(dungeon->getSessionKey().empty());
    EXPECT_EQ(dungeon->getAreaId(), 999);
    EXPECT_EQ(dungeon->getVariationId(), 999901010) << "the first tutorial floor was read";
    host.advance(1.f);
    CCScene* running = host.director()->getRunningScene();
    auto* map = dynamic_cast<CCBSceneTutorialQuestMap*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMapLayer(), nullptr) << "the tutorial floor is built";
}

// The local server's side of the tutorial quest, played by the new account of the server's
// fixtures: its step is 20 from "update/tutorial", it takes the tutorial departure, and the
// finish of the first quest's floor answers the clear with the joining monster, which later
// saves hold, and moves its step to 30.
class TutorialQuestServerRunTest : public TutorialServerTest {
protected:
    static constexpr int kScramble = 2917;
    static constexpr const char* kNewAccount = "100000002";
    std::string moreServerSettings() const override { return ",\"exitNumberScramble\":" + std::to_string(kScramble); }
    void SetUp() override
    {
        KvSettings::set(KvSetting::ExitNumberScramble, int64_t{kScramble});
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        useTutorialSelection();
        KvCommon::m_userKeyData = {kNewAccount, "00000000-0000-4000-8000-0000000000aa"};
        SavePlayerData player;
        save()->getPlayerData(&player);
        player.tutorial = 20;
        save()->setPlayerData(&player);
        // A scene of the test's own: the sample pack's files come first.
        writeScene("CCBSceneRequestHolder.ccbi");
        scene = runScene("CCBSceneRequestHolder.ccbi");
        ASSERT_NE(scene, nullptr);
        scene->onAnswer = [this](const KvHttpResponseData& reply) { answers.push_back(reply); };
    }
    picojson::object send(const char* path, const picojson::object& body)
    {
        const size_t before = answers.size();
        EXPECT_EQ(scene->httpRequest(path, &body, scene, callfuncND_selector(TestScene::onReply)), 1);
        EXPECT_TRUE(waitFor([&] { return answers.size() > before; })) << path;
        return answers.size() > before && answers.back().getRoot().is<picojson::object>()
                   ? answers.back().getRoot().get<picojson::object>()
                   : picojson::object();
    }
    void postStep(int value)
    {
        picojson::object step;
        step["tutorial"] = picojson::value(static_cast<double>(value));
        picojson::object body;
        body["player"] = picojson::value(step);
        EXPECT_EQ(number(send("update/tutorial", body), "result_code"), 1) << value;
    }
    // The chosen tutorial quest started from party 0 and its floor's exit taken: the finish's answer.
    picojson::object playQuest(int quest)
    {
        EXPECT_EQ(number(send("dungeon/start", CCBSceneTutorialQuestStart::createPostData(0)), "result_code"), 1)
            << server.command(R"({"cmd": "log"})");
        PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
        EXPECT_TRUE(dungeon->deserialize(answers.back()));
        EXPECT_EQ(dungeon->getQuestId(), quest);
        dungeon->setFloorExitNumber(90920002);
        picojson::object progress;
        dungeon->serialize(progress, false, false, 0);
        const picojson::object finish = send("dungeon/finish", progress);
        EXPECT_EQ(number(finish, "result_code"), 1) << server.command(R"({"cmd": "log"})");
        return finish;
    }
    // The player record of a "load" naming "savedata".
    picojson::value loadedSave()
    {
        picojson::array sections{picojson::value("savedata")};
        picojson::object load;
        load["cmd"] = picojson::value(sections);
        return picojson::value(send("load", load)).get("savedata");
    }
    // The step the server keeps for the test's user, -1 for none.
    int serverStep()
    {
        const std::string steps = server.command(R"({"cmd": "tutorialsteps"})");
        const std::string key = std::string("\"") + kNewAccount + "\":";
        const size_t at = steps.find(key);
        return at == std::string::npos ? -1 : std::atoi(steps.c_str() + at + key.size());
    }
    static double number(const picojson::object& object, const char* key)
    {
        auto it = object.find(key);
        return it != object.end() && it->second.is<double>() ? it->second.get<double>() : -1;
    }

    TestScene* scene = nullptr;
    std::vector<KvHttpResponseData> answers;
};

TEST_F(TutorialQuestServerRunTest, TheFirstQuestsFinishAnswersTheClearAndMovesTheServersStep)
{
    postStep(20);
    const picojson::object finish = playQuest(99990101);
    ASSERT_TRUE(finish.count("dungeon_result")) << server.command(R"({"cmd": "log"})");
    const picojson::value result(finish.at("dungeon_result"));
    EXPECT_EQ(result.get("first_clear_flag").get<double>(), 1);
    EXPECT_GT(result.get("player").get("after_rank").get<double>(), result.get("player").get("before_rank").get<double>());
    EXPECT_EQ(result.get("add_monster").get("0001").get("serialid").get<double>(), 160000165);
    EXPECT_EQ(serverStep(), 30);
    // The joined monster stays in the player's later saves.
    EXPECT_EQ(loadedSave().get("monster").get("0001").get("serialid").get<double>(), 160000165);
}

// The step's answer carries the player's stamina with its heal time, as a load states them: a
// client that took the stamina alone would count its recovery from an older heal time.
TEST_F(TutorialQuestServerRunTest, TheStepsAnswerCarriesTheStaminaWithItsHealTime)
{
    ASSERT_EQ(server.command(R"({"cmd":"purse","usrId":"100000002","stamina":3})").rfind("ok", 0), 0u);
    postStep(20);
    const picojson::object step = answers.back().getRoot().get<picojson::object>();
    picojson::array sections{picojson::value("savedata")};
    picojson::object load;
    load["cmd"] = picojson::value(sections);
    const picojson::object loaded = send("load", load);
    for (const char* key : {"apiexecutedstamina", "staminaheal_time"}) {
        EXPECT_EQ(number(step, key), number(loaded, key)) << key;
    }
    EXPECT_EQ(number(step, "apiexecutedstamina"), 3);
}

// From the second quest on: "update/tutorial" 40 lets the second quest start, its clear moves the
// step to 70, the closing lessons' 75 and 100 move it on, and the finished player's save has the
// first draw done as the client keeps it, so the loading scene goes its normal way.
TEST_F(TutorialQuestServerRunTest, TheSecondQuestAndTheClosingLessonsMoveTheStepToTheFinishedPlayersSave)
{
    postStep(40);
    EXPECT_EQ(serverStep(), 40);
    SaveQuestInfoData info;
    save()->getQuestInfoData(&info);
    info.quest = 99990201;
    save()->setQuestInfoData(&info);
    SavePlayerData player;
    save()->getPlayerData(&player);
    player.tutorial = 40;
    save()->setPlayerData(&player);
    const picojson::object finish = playQuest(99990201);
    EXPECT_TRUE(finish.count("dungeon_result")) << server.command(R"({"cmd": "log"})");
    EXPECT_EQ(serverStep(), 70);
    postStep(75);
    EXPECT_EQ(serverStep(), 75);
    postStep(100);
    EXPECT_EQ(serverStep(), 100);
    const picojson::value saved = loadedSave();
    EXPECT_EQ(saved.get("player").get("tutorial").get<double>(), 100);
    EXPECT_EQ(saved.get("player").get("first_gacha_state").get<double>(), 100);
}

// The stdin command "tutorialstep" puts a player at a step of the chain as if it had played up
// to it: from step 30 on its save holds the monster of the first quest's clear (before it the new
// player's box holds the starter alone). A value outside the chain is refused.
TEST_F(TutorialQuestServerRunTest, AStepSeededFromStdinReachesTheSaveWithTheJoinedMonster)
{
    const struct {
        int step;
        double joined;  // the serial id of monster 0001, 0 for none
    } cases[] = {{20, 0}, {30, 160000165}, {75, 160000165}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_EQ(server.command(R"({"cmd":"tutorialstep","usrId":"100000002","step":)" + std::to_string(c.step) + "}"),
                  "ok tutorialstep");
        const picojson::value saved = loadedSave();
        EXPECT_EQ(saved.get("player").get("tutorial").get<double>(), c.step);
        const picojson::value& joined = saved.get("monster").get("0001");
        EXPECT_EQ(joined.is<picojson::object>() ? joined.get("serialid").get<double>() : 0, c.joined);
    }
    EXPECT_EQ(server.command(R"({"cmd":"tutorialstep","usrId":"100000002","step":33})"),
              "error no such player or step");
}

// A new account starts as a new player, and each tutorial clear answers that player's own values
// before it (those its last save carried) and after it the quest's gold, experience and free gem
// added, the rank as the rank table gives the experience; the next save says the same. The
// rewards lesson's step 75 adds the gold and sets the gems as the client does on its pages, and
// the chosen name stays.
TEST_F(TutorialQuestServerRunTest, EachClearAnswersTheNewPlayersOwnValuesAndTheSaveAfterAgrees)
{
    const auto at = [](const picojson::value& v, const char* key) {
        return v.get(key).is<double>() ? v.get(key).get<double>() : -1;
    };
    picojson::value saved = loadedSave();
    const picojson::value player = saved.get("player");
    for (const auto& field : std::vector<std::pair<const char*, double>>{
             {"rank", 1}, {"exp", 0}, {"coin", 0}, {"stone", 0}, {"fstone", 0}, {"stamina", 20}, {"staminaMax", 20}}) {
        EXPECT_EQ(at(player, field.first), field.second) << field.first;
    }
    ASSERT_TRUE(saved.get("monster").is<picojson::object>());
    EXPECT_EQ(saved.get("monster").get<picojson::object>().size(), 1u) << "the starter alone";
    EXPECT_EQ(at(saved.get("team").get("0000"), "leader"), 0);
    EXPECT_EQ(at(saved.get("team").get("0000"), "member1"), -1);

    const struct {
        int step;
        int quest;
        double rankAfter;
    } quests[] = {{20, 99990101, 5}, {40, 99990201, 6}};
    for (const auto& q : quests) {
        SCOPED_TRACE(q.quest);
        postStep(q.step);
        SaveQuestInfoData info;
        save()->getQuestInfoData(&info);
        info.quest = q.quest;
        info.selectFriend = 999999999;
        save()->setQuestInfoData(&info);
        SavePlayerData local;
        save()->getPlayerData(&local);
        local.tutorial = q.step;
        save()->setPlayerData(&local);
        const picojson::value before = saved.get("player");
        const picojson::object finish = playQuest(q.quest);
        ASSERT_TRUE(finish.count("dungeon_result")) << server.command(R"({"cmd": "log"})");
        const picojson::value result(finish.at("dungeon_result"));
        const picojson::value clear = result.get("player");
        EXPECT_EQ(at(clear, "before_rank"), at(before, "rank"));
        EXPECT_EQ(at(clear, "before_exp"), at(before, "exp"));
        EXPECT_EQ(at(clear, "after_gold") - at(result, "drop_gold"), at(before, "coin"));
        EXPECT_EQ(at(clear, "before_fcoin"), at(before, "fstone"));
        EXPECT_EQ(at(clear, "after_exp"), at(before, "exp") + 150);
        EXPECT_EQ(at(result, "drop_gold"), 300);
        EXPECT_EQ(at(clear, "after_fcoin"), at(before, "fstone") + 1);
        EXPECT_EQ(at(clear, "after_rank"), q.rankAfter);
        saved = loadedSave();
        const picojson::value after = saved.get("player");
        EXPECT_EQ(at(after, "rank"), at(clear, "after_rank"));
        EXPECT_EQ(at(after, "exp"), at(clear, "after_exp"));
        EXPECT_EQ(at(after, "coin"), at(clear, "after_gold"));
        EXPECT_EQ(at(after, "fstone"), at(clear, "after_fcoin"));
        EXPECT_EQ(at(after, "staminaMax"), at(clear, "staminaMax"));
    }
    const double gold = at(saved.get("player"), "coin");
    postStep(75);
    saved = loadedSave();
    EXPECT_EQ(at(saved.get("player"), "coin"), gold + 10000);
    EXPECT_EQ(at(saved.get("player"), "fstone"), 100);
    postStep(75);
    EXPECT_EQ(at(loadedSave().get("player"), "coin"), gold + 10000) << "once only";

    picojson::object named;
    named["name"] = picojson::value("Sage");
    EXPECT_EQ(number(send("update/namechange", named), "result_code"), 1);
    EXPECT_EQ(loadedSave().get("player").get("name").to_str(), "Sage");
}

} // namespace
} // namespace ccb_test
