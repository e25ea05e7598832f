// A dungeon run against the local game server: the quest start rebuilds the floor from the
// answer and the floor file in "local", the progress bodies are accepted and bring the next
// floor, and the load reply's saved run resumes.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "data/DungeonClearInfo.h"
#include "data/ExtraQuestData.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleManager.h"
#include "ccb/CCBCustomClassLoaderLibrary.h"
#include "ccb/scene/CCBSceneBattle.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/scene/CCBSceneQuestResult.h"
#include "engine/base/CCArray.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/platform/CCFileUtils.h"
#include "shell/EntryPoints.h"
#include "shell/driver/HeadlessHost.h"
#include "engine/core/CCTouchInput.h"
#include "map/EventManager.h"
#include "map/MapLayer.h"
#include "map/MiniMapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "support/TestFloorFile.h"

namespace ccb_test {
namespace {

const int kScramble = 2917;

const char* const kFloor7 = R"({"battle_bg_image": "bg_01", "battle_bgm": "b1", "boss_bgm": "b2", "floor_bgm": "f1",
  "wideRoomCountMAX": 2, "longRoomCountMAX": 1,
  "room": {"0": {"imageID": 1, "eventID": 90920001, "movable": 1, "state": 1},
           "1": {"imageID": 2, "eventID": 95000001, "movable": 2, "state": 0}}})";
const char* const kFloor8 = R"({"battle_bg_image": "bg_02", "battle_bgm": "b1", "boss_bgm": "b2", "floor_bgm": "f2",
  "wideRoomCountMAX": 2, "longRoomCountMAX": 1,
  "room": {"0": {"imageID": 1, "eventID": 90920001, "movable": 1, "state": 1},
           "1": {"imageID": 3, "eventID": 95000001, "movable": 2, "state": 0}}})";

class DungeonEndToEndTest : public SceneServerTest {
protected:
    ~DungeonEndToEndTest() override
    {
        DungeonClearInfo::clear();
        MapLayer::bTipsDisp = false;
    }
    std::string moreServerSettings() const override { return ",\"exitNumberScramble\":" + std::to_string(kScramble); }
    void SetUp() override
    {
        KvSettings::set(KvSetting::ExitNumberScramble, int64_t{kScramble});
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        loadSave(R"({"player": {"usrId": 10001, "stamina": 3, "staminaMax": 30}})");
        res.write("local/" + testing_support::floorFileName(5, 7), testing_support::floorFile(kFloor7));
        res.write("local/" + testing_support::floorFileName(5, 8), testing_support::floorFile(kFloor8));
        dungeon()->reset();
        EventManager::sharedEventManager()->reset();
        writeScene("CCBSceneMyPage.ccbi");
        scene = runScene("CCBSceneMyPage.ccbi");
        ASSERT_NE(scene, nullptr);
        scene->onAnswer = [this](const KvHttpResponseData& reply) { answers.push_back(reply); };
    }
    void TearDown() override
    {
        SceneServerTest::TearDown();
        dungeon()->reset();
    }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }

    // Sends the request and ticks until its answer is in; the answer's root object.
    picojson::object send(const char* path, const picojson::object* body)
    {
        size_t before = answers.size();
        EXPECT_EQ(scene->httpRequest(path, body, scene, callfuncND_selector(TestScene::onReply)), 1);
        EXPECT_TRUE(waitFor([&] { return answers.size() > before; })) << path;
        return answers.size() > before && answers.back().getRoot().is<picojson::object>()
                   ? answers.back().getRoot().get<picojson::object>()
                   : picojson::object();
    }
    // Starts a run and takes both floors' stairs, the last one with the server's result variant
    // (none when empty) and, when `loseLastAnswer`, its answer lost on the way (its connection
    // dropped once the server settled); true when every answer was accepted and the result read.
    bool runBothFloors(const std::string& variant, picojson::object* start = nullptr, bool loseLastAnswer = false)
    {
        if (resultOf(send("dungeon/start", start)) != 1 || !dungeon()->deserialize(answers.back())) {
            return false;
        }
        for (int floor = 0; floor < 2; ++floor) {
            if (floor == 1 && !variant.empty()) {
                server.command(R"({"cmd":"finish","name":")" + variant + "\"}");
            }
            if (floor == 1 && loseLastAnswer) {
                server.command(R"({"cmd":"drop","path":"dungeon/finish"})");
            }
            dungeon()->setFloorExitNumber(90920002);
            picojson::object body;
            dungeon()->serialize(body, false, false, 0);
            if (resultOf(send("dungeon/finish", &body)) != 1 || (floor == 0 && !dungeon()->deserialize(answers.back()))) {
                return false;
            }
        }
        return DungeonClearInfo::saveByServerData(&answers.back());
    }
    static int resultOf(const picojson::object& answer)
    {
        auto it = answer.find("result_code");
        return it != answer.end() && it->second.is<double>() ? static_cast<int>(it->second.get<double>()) : -1;
    }

    TestScene* scene = nullptr;
    std::vector<KvHttpResponseData> answers;  // the engine response is gone by then: root only
};

TEST_F(DungeonEndToEndTest, AQuestRunsFromStartOverTheNextFloorToItsEnd)
{
    picojson::object start = send("dungeon/start", nullptr);
    ASSERT_EQ(resultOf(start), 1);
    ASSERT_TRUE(dungeon()->deserialize(answers.back()));
    EXPECT_EQ(dungeon()->getVariationId(), 7);
    EXPECT_EQ(dungeon()->getMapRoomList().size(), 2u);
    EXPECT_EQ(dungeon()->getMapEnemyGroupList().size(), 2u);
    EXPECT_EQ(dungeon()->getMapTreasureBoxList().size(), 1u);
    EXPECT_FALSE(dungeon()->getSessionKey().empty());

    // A progress body with a wrong session key is refused.
    picojson::object forged;
    forged["session_key"] = picojson::value("forged");
    dungeon()->serialize(forged, false, false, 0);
    EXPECT_NE(resultOf(send("dungeon/finish", &forged)), 1);

    dungeon()->setFloorExitNumber(90920002);
    picojson::object body;
    dungeon()->serialize(body, false, false, 0);
    picojson::object next = send("dungeon/finish", &body);
    ASSERT_EQ(resultOf(next), 1);
    ASSERT_TRUE(dungeon()->deserialize(answers.back()));
    EXPECT_EQ(dungeon()->getVariationId(), 8);
    EXPECT_EQ(dungeon()->getBgImage(), "bg_02");

    picojson::object retire;
    dungeon()->createDungeonRetirePostData(retire);
    picojson::object escaped = send("dungeon/escape", &retire);
    EXPECT_EQ(resultOf(escaped), 1);
    ASSERT_TRUE(escaped["dungeon_result"].is<picojson::object>());
    EXPECT_EQ(escaped["dungeon_result"].get("escaped").to_str(), "1");
}

TEST_F(DungeonEndToEndTest, TheLastFloorsResultCarriesTheChosenVariant)
{
    for (const char* variant : {"friend_points", "monsters"}) {
        ASSERT_TRUE(runBothFloors(variant));
        if (std::string(variant) == "friend_points") {
            EXPECT_EQ(DungeonClearInfo::friendId, 20002);
            EXPECT_EQ(DungeonClearInfo::isFriend, 0) << "a helper who is not a friend";
            EXPECT_EQ(DungeonClearInfo::getFriendPt, 30);
        } else {
            ASSERT_EQ(DungeonClearInfo::getCharacterData->count(), 1u);
            savemonsterdata obtained;
            EXPECT_TRUE(save()->getMonsterDataFromInventoryId(90, &obtained, false));
        }
        DungeonClearInfo::clear();
    }
}

// The settlement's player block carries every field the result reads, so that nothing the
// client saved is left to a missing key: the save fixture's player with nothing gained (no enemy
// was defeated).
TEST_F(DungeonEndToEndTest, TheSettlementCarriesTheWholePlayerBlock)
{
    ASSERT_TRUE(runBothFloors(""));
    const picojson::value& result = answers.back().getRoot().get("dungeon_result");
    ASSERT_TRUE(result.get("player").is<picojson::object>());
    const picojson::object& player = result.get("player").get<picojson::object>();
    const std::vector<std::pair<const char*, double>> fields = {
        {"before_exp", 4310}, {"after_exp", 4310}, {"before_rank", 12}, {"after_rank", 12}, {"stamina", 18},
        {"staminaMax", 24}, {"before_fcoin", 2}, {"after_fcoin", 2}, {"before_friendPt", 350},
        {"after_friendPt", 350}, {"after_gold", 15200}, {"coin", 5}, {"friendMax", 20}};
    for (const auto& [key, value] : fields) {
        auto it = player.find(key);
        ASSERT_NE(it, player.end()) << key;
        EXPECT_EQ(it->second.get<double>(), value) << key;
    }
    SavePlayerData saved;
    save()->getPlayerData(&saved);
    EXPECT_EQ(saved.stamina, 18);
    EXPECT_EQ(saved.rank, 12);
    EXPECT_EQ(saved.coin, 15200);
}

// A last floor whose boss escaped: the run counted no gold and no experience, and the server's
// settlement of nothing still lets the sample pack's result step on, Next by Next, to the quest
// selection.
TEST_F(DungeonEndToEndTest, ASettlementOfNothingStillStepsTheResultOnToTheQuestSelection)
{
    BattleManager::sharedBattleManager()->setTotalGetGold(0);
    BattleManager::sharedBattleManager()->setTotalGetExp(0);
    ASSERT_TRUE(runBothFloors(""));
    EXPECT_EQ(DungeonClearInfo::getCoin, 0);
    EXPECT_EQ(DungeonClearInfo::getExp, 0);
    EXPECT_FALSE(DungeonClearInfo::escaped);

    engine::CCFileUtils::sharedFileUtils()->setSearchPaths(
        {res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
    writeScene("CCBSceneQuest.ccbi");
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    manager->openScene("CCBSceneQuestResult.ccbi", nullptr, nullptr);
    std::vector<int> steps;
    for (int i = 0; i < 3000 && manager->getCurrentSceneName() != "CCBSceneQuest.ccbi"; ++i) {
        host.tick();
        engine::CCScene* running = host.director()->getRunningScene();
        auto* result = running && running->getChildrenCount()
                           ? dynamic_cast<CCBSceneQuestResult*>(
                                 static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0)))
                           : nullptr;
        if (result && (steps.empty() || steps.back() != result->getStep())) {
            steps.push_back(result->getStep());
        }
        if (result && i % 10 == 0) {
            result->pressedNext(nullptr, 0);
        }
    }
    EXPECT_EQ(manager->getCurrentSceneName(), "CCBSceneQuest.ccbi") << ::testing::PrintToString(steps);
}

TEST_F(DungeonEndToEndTest, AMagicMapDepartureMustNameAnOwnedMap)
{
    const struct {
        int mapKey;
        bool accepted;
    } cases[] = {{99, false}, {0, false}, {1, true}};  // the save fixture owns map 1; 0 names no map
    for (const auto& c : cases) {
        picojson::object body;
        body["mapkeyid"] = picojson::value(static_cast<double>(c.mapKey));
        EXPECT_EQ(resultOf(send("dungeon/start", &body)) == 1, c.accepted) << c.mapKey;
    }
}

// A magic-map quest of the save fixture's own map (1) whose clear brings a monster: the client's
// save and the server's both lose the map and gain the monster, and both keep map 5.
TEST_F(DungeonEndToEndTest, AClearsUsedMapAndNewMonsterStayInTheServersSave)
{
    ASSERT_EQ(server.command(R"({"cmd":"ownmap","key":5})"), "ok ownmap");
    picojson::value fixture;
    picojson::parse(fixture, testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
    picojson::value map;
    picojson::parse(map, R"({"serialid": 2, "clear_count": 0, "count": 1, "getnew": 0, "mapkeyid": 5, "deleteflg": 0})");
    fixture.get<picojson::object>()["magicmap"].get<picojson::object>()["5"] = map;
    loadSave(fixture.serialize());
    picojson::object start;
    start["mapkeyid"] = picojson::value(1.0);
    ASSERT_TRUE(runBothFloors("monsters", &start));
    EXPECT_EQ(save()->getSerialIdFromInventoryId(90), 100000002);
    ExtraQuestData kept;
    EXPECT_FALSE(save()->getExtraQuestData(1, &kept)) << "map 1 is used up";
    EXPECT_TRUE(save()->getExtraQuestData(5, &kept)) << "map 5 stays";
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    EXPECT_NE(state.find(R"("magicmap":{"5":{"serialid":2)"), std::string::npos) << state;
    EXPECT_EQ(state.find(R"("1":{"serialid":1,)"), std::string::npos) << state;
    EXPECT_NE(state.find(R"("0090":{"step":0,"favorite":0,"getnew":1,"serialid":100000002,"lv":1,"exp":0})"),
              std::string::npos) << state;
}

// The last floor's finish whose answer was lost is sent again by libcurl as it was: the server
// answers the settlement it made once, and the monster it brought joins the box once.
TEST_F(DungeonEndToEndTest, AFinishSentAgainAfterItsAnswerWasLostGetsTheOneSettlement)
{
    ASSERT_TRUE(runBothFloors("monsters", nullptr, true));
    EXPECT_EQ(save()->getSerialIdFromInventoryId(90), 100000002);
    const std::string log = server.command(R"({"cmd":"log"})");
    const size_t resent = log.find(R"("resent":true)");
    EXPECT_NE(resent, std::string::npos) << log;
    EXPECT_EQ(log.find(R"("resent":true)", resent + 1), std::string::npos) << log;
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    EXPECT_NE(state.find(R"("0090":{)"), std::string::npos) << state;
    EXPECT_EQ(state.find(R"("0091":{)"), std::string::npos) << state;
}

TEST_F(DungeonEndToEndTest, TheLoadReplysSavedRunResumes)
{
    server.command(R"({"cmd":"resume"})");
    picojson::object body;
    body["cmd"] = picojson::value(picojson::array{picojson::value("temporarysavedata")});
    picojson::object load = send("load", &body);
    ASSERT_EQ(resultOf(load), 1);
    ASSERT_TRUE(load["temporarysavedata"].is<picojson::object>());
    EXPECT_TRUE(dungeon()->deserialize(load["temporarysavedata"].get<picojson::object>()));
    EXPECT_TRUE(dungeon()->isStartUpDungeon());
    EXPECT_TRUE(dungeon()->isStartUpBattle());
    EXPECT_EQ(dungeon()->getNowRoomNo(), 1);
}

TEST_F(DungeonEndToEndTest, ARunKilledMidFloorResumesWithItsLocalRecord)
{
    loadSave(R"({"player": {"usrId": 10001, "tutorial": 100, "stamina": 3, "staminaMax": 30}})");
    send("dungeon/start", nullptr);
    ASSERT_TRUE(dungeon()->deserialize(answers.back()));
    // Progress the floor keeps only locally, then the app is killed.
    BattleManager::sharedBattleManager()->setTotalGetGold(55);
    dungeon()->setEncounteredEnemyList({11});
    ASSERT_TRUE(save()->setDungeonDataFromLocalStrage(1, nullptr, nullptr, nullptr, 0, 0));
    dungeon()->reset();
    EventManager::sharedEventManager()->reset();
    BattleManager::sharedBattleManager()->reset();

    server.command(R"({"cmd":"resume"})");
    picojson::object body;
    body["cmd"] = picojson::value(picojson::array{picojson::value("temporarysavedata")});
    picojson::object load = send("load", &body);
    ASSERT_TRUE(load["temporarysavedata"].is<picojson::object>());
    EXPECT_TRUE(dungeon()->deserialize(load["temporarysavedata"].get<picojson::object>()));
    EXPECT_TRUE(dungeon()->isStartUpDungeon());
    EXPECT_EQ(dungeon()->getLocalSaveDataStatus(), 0);
    EXPECT_EQ(BattleManager::sharedBattleManager()->getTotalGetGold(), 55);
    EXPECT_EQ(dungeon()->getEncounteredEnemyList(), (std::vector<int>{11}));

    // The resumed run goes on under the same key.
    dungeon()->setFloorExitNumber(90920002);
    picojson::object finish;
    dungeon()->serialize(finish, false, false, 0);
    EXPECT_EQ(resultOf(send("dungeon/finish", &finish)), 1);
}

// Three rooms in a row for the quest map: the start, an enemy room whose group waits, a room.
const char* const kFloorWalk = R"({"battle_bg_image": "bg_01", "battle_bgm": "b1", "boss_bgm": "b2", "floor_bgm": "f1",
  "wideRoomCountMAX": 3, "longRoomCountMAX": 1,
  "room": {"1": {"imageID": 1, "eventID": 90921001, "movable": 1, "state": 0},
           "2": {"imageID": 1, "eventID": 95000001, "movable": 3, "state": 0},
           "3": {"imageID": 1, "eventID": 0, "movable": 2, "state": 0}}})";

class QuestMapEndToEndTest : public DungeonEndToEndTest {
protected:
    void SetUp() override
    {
        DungeonEndToEndTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        res.write("local/" + testing_support::floorFileName(5, 7), testing_support::floorFile(kFloorWalk));
        loadSave(R"({"player": {"usrId": 10001, "teamSlot": 0, "tutorial": 100},
          "team": {"0000": {"leader": 1, "member1": 2, "member2": -1, "member3": -1, "member4": -1}},
          "monster": {"0001": {"serialid": 100000001, "lv": 8}, "0002": {"serialid": 100000001, "lv": 1}}})");
    }
    // The host started on the quest with the script "walk.txt" for the seconds given; its
    // transcript holds the lines in that order.
    void expectHostRun(double seconds, const std::vector<std::string>& lines)
    {
        // No application of the library: the host's placeholder shows an empty first scene.
        auto previous = shell::EntryPoints::get(&shell::EntryPointTable::createApplication);
        shell::EntryPoints::set(&shell::EntryPointTable::createApplication, std::function<void()>());
        shell::HostOptions o;
        o.writablePath = host.writable().path();
        o.resourcePath = res.path();
        o.scriptPath = res.file("walk.txt");
        o.startQuest = true;
        o.realTime = true;  // the server answers in real time
        o.seconds = seconds;
        std::ostringstream out;
        int status = shell::HeadlessHost::run(o, out, nullptr);
        shell::EntryPoints::set(&shell::EntryPointTable::createApplication, previous);
        std::string t = out.str();
        SCOPED_TRACE(t);
        EXPECT_EQ(status, 0);
        size_t at = 0;
        for (const std::string& line : lines) {
            size_t found = t.find(line, at);
            EXPECT_NE(found, std::string::npos) << line;
            at = found == std::string::npos ? at : found;
        }
    }
    // The quest map's scene file: the map's place and the mini map's window with its clip.
    void writeQuestMapScene()
    {
        engine::SceneFileWriter file("CCBSceneQuestMap");
        file.root().add(engine::SceneNode("CCNode").member(engine::kSceneTargetDocumentRoot, "_mapLayer"));
        file.root().add(engine::SceneNode("CCSprite")
                            .member(engine::kSceneTargetDocumentRoot, "_ccbMinimapWindow")
                            .set("position", engine::SceneValue::position(56, 96))
                            .add(engine::SceneNode("CCLayer")
                                     .member(engine::kSceneTargetDocumentRoot, "_ccbClippingLayer")
                                     .set("position", engine::SceneValue::position(2, 2))
                                     .set("contentSize", engine::SceneValue::size(96, 96))));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBSceneQuestMap.ccbi", std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(QuestMapEndToEndTest, TheQuestMapWalksThePartyThroughThreeRooms)
{
    ASSERT_EQ(resultOf(send("dungeon/start", nullptr)), 1);
    ASSERT_TRUE(dungeon()->deserialize(answers.back()));

    writeQuestMapScene();
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    engine::CCScene* mapScene = manager->createScene(manager->getSceneFilePath("CCBSceneQuestMap.ccbi"), nullptr, nullptr);
    ASSERT_NE(mapScene, nullptr);
    host.director()->replaceScene(mapScene);
    host.tick();
    auto* questMap = dynamic_cast<CCBSceneQuestMap*>(mapScene->getChildren()->objectAtIndex(0));
    ASSERT_NE(questMap, nullptr);
    MapLayer* map = questMap->getMapLayer();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(questMap->getMiniMapLayer(), nullptr);
    EXPECT_EQ(map->getCurrentRoomNo(), 1);
    EXPECT_EQ(map->getPartyList().size(), 2u);
    host.advance(1.2f);  // the fade-in

    for (int step = 0; step < 2; ++step) {
        engine::TouchInput::began(1, engine::CCPoint(260, 300));
        for (int i = 1; i <= 4; ++i) {
            host.tick(1, 0.05f);
            engine::TouchInput::moved(1, engine::CCPoint(260 - 50.f * i, 300));
        }
        engine::TouchInput::ended(1, engine::CCPoint(60, 300));
        host.advance(0.6f);
    }
    EXPECT_EQ(map->getCurrentRoomNo(), 3);
    std::vector<int> visited = map->getVisitedRooms();
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    for (const MAP_ROOM& r : dungeon()->getMapRoomList()) {
        EXPECT_EQ(r.state, 1) << r.roomNo;
    }
    std::vector<int> drawn = questMap->getMiniMapLayer()->getDrawnRooms();
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
    std::vector<SAVE_MINIMAP_DATA> saved = KvSaveDataManager::sharedSaveDataManager()->getMiniMapDataFromLocalStrage();
    EXPECT_GE(saved.size(), 2u);
    std::ifstream side(host.writable().path() + "D101.bin");
    EXPECT_TRUE(side.good());
    EXPECT_EQ(dungeon()->getNowRoomNo(), 3);
}

TEST_F(QuestMapEndToEndTest, TheHostsQuestStartOpensTheMapAndItsScriptWalksTheParty)
{
    writeQuestMapScene();
    std::string script;
    for (int room = 0; room < 2; ++room) {
        double at = 2.0 + room;
        auto line = [&](double t, const char* verb, int x) {
            script += std::to_string(t) + " " + verb + " 1 " + std::to_string(x) + " 300\n";
        };
        line(at, "down", 260);
        for (int i = 1; i <= 4; ++i) {
            line(at + 0.05 * i, "move", 260 - 50 * i);
        }
        line(at + 0.25, "up", 60);
    }
    res.write("walk.txt", script);
    expectHostRun(4.5, {"host    quest start", "dungeon/start", "map     floor 7 built: 3 rooms, the party in room 1",
                        "scene   CCBSceneQuestMap", "map     fade-in", "host    down 1", "map     room 2 entered",
                        "map     room 3 entered"});
}

// A row of three rooms of the full fixture quest: the first and last rooms' events given, an
// enemy room between them.
std::string rowOfThree(const char* bg, int firstEvent, int lastEvent)
{
    return std::string(R"({"battle_bg_image": ")") + bg + R"(", "battle_bgm": "b1", "boss_bgm": "b2", "floor_bgm": "f1",
  "wideRoomCountMAX": 3, "longRoomCountMAX": 1,
  "room": {"1": {"imageID": 1, "eventID": )" + std::to_string(firstEvent) + R"(, "movable": 1, "state": 0},
           "2": {"imageID": 1, "eventID": 95000001, "movable": 3, "state": 0},
           "3": {"imageID": 1, "eventID": )" + std::to_string(lastEvent) + R"(, "movable": 2, "state": 0}}})";
}

class FullQuestEndToEndTest : public QuestMapEndToEndTest {
protected:
    void SetUp() override
    {
        QuestMapEndToEndTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // Floor 9: the start, the attacking group, stair 3; floor 10: the entry of stair 3 (the
        // server's answer names the exit taken), the boss, the last stair.
        res.write("local/" + testing_support::floorFileName(5, 9),
                  testing_support::floorFile(rowOfThree("bg_01", 90921001, 90923003)));
        res.write("local/" + testing_support::floorFileName(5, 10),
                  testing_support::floorFile(rowOfThree("bg_02", 90922003, 90921002)));
        writeQuestMapScene();
        const std::pair<const char*, const char*> plain[] = {
            {"interface/scene/CCBSceneBattle.ccbi", "CCBSceneBattle"},
            {"interface/scene/CCBSceneQuestResult.ccbi", "CCBSceneQuestResult"},
            {"interface/sceneparts/CCBScenePartsQuestClear.ccbi", "CCLayer"}};
        for (const auto& file : plain) {
            std::vector<unsigned char> bytes = engine::SceneFileWriter(file.second).bytes();
            res.write(file.first, std::string(bytes.begin(), bytes.end()));
        }
        CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()->registerCustomClassLoader();
        ASSERT_EQ(server.command(R"({"cmd":"quest","name":"quest_full"})"), "ok quest");
    }
    void TearDown() override
    {
        CCBCustomClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        QuestMapEndToEndTest::TearDown();
    }
    CCBSceneQuestMap* runningQuestMap()
    {
        engine::CCScene* running = host.director()->getRunningScene();
        engine::CCArray* children = running != nullptr ? running->getChildren() : nullptr;
        return children != nullptr && children->count() > 0
                   ? dynamic_cast<CCBSceneQuestMap*>(children->objectAtIndex(0))
                   : nullptr;
    }
    // The quest map of the running dungeon's floor, built and on screen.
    CCBSceneQuestMap* openQuestMap()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        engine::CCScene* mapScene =
            manager->createScene(manager->getSceneFilePath("CCBSceneQuestMap.ccbi"), nullptr, nullptr);
        if (mapScene == nullptr) {
            return nullptr;
        }
        host.director()->replaceScene(mapScene);
        host.tick();
        return runningQuestMap();
    }
    void walkOneRoomRight()
    {
        engine::TouchInput::began(1, engine::CCPoint(260, 300));
        for (int i = 1; i <= 4; ++i) {
            host.tick(1, 0.05f);
            engine::TouchInput::moved(1, engine::CCPoint(260 - 50.f * i, 300));
        }
        engine::TouchInput::ended(1, engine::CCPoint(60, 300));
    }
    // Walks into the attacking group's room, waits for the battle scene, ends the battle and
    // pops back to the map.
    void fightInTheNextRoom(MapLayer* map)
    {
        walkOneRoomRight();
        ASSERT_TRUE(waitFor([] {
            return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == "CCBSceneBattle.ccbi";
        }));
        EXPECT_EQ(map->getCurrentRoomNo(), 2);
        dungeon()->setBattleFinish(true);
        host.director()->popScene();
        host.tick(2);
        EXPECT_FALSE(dungeon()->getBattleFinish());
        host.advance(1.5f);
    }
};

TEST_F(FullQuestEndToEndTest, AQuestIsFoughtAndWalkedFromStartToItsClear)
{
    ASSERT_EQ(resultOf(send("dungeon/start", nullptr)), 1);
    ASSERT_TRUE(dungeon()->deserialize(answers.back()));
    EXPECT_EQ(dungeon()->getVariationId(), 9);
    // A monster box, a locked box, its key and gold on the first floor; the attacking group.
    std::vector<MAP_TREASURE_BOX> boxes = dungeon()->getMapTreasureBoxList();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_GT(boxes[0].enemyGroupId, 0);
    EXPECT_EQ(boxes[1].enemyGroupId, -1);
    EXPECT_EQ(boxes[2].itemId, 900500);
    EXPECT_EQ(boxes[3].itemId, 900504);
    EXPECT_EQ(boxes[3].num, 30);

    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCBSceneQuestMap* questMap = openQuestMap();
    ASSERT_NE(questMap, nullptr);
    MapLayer* map = questMap->getMapLayer();
    ASSERT_NE(map, nullptr);
    host.advance(1.2f);

    // The attacking group fights on arrival; its room is beaten.
    fightInTheNextRoom(map);
    ASSERT_EQ(runningQuestMap(), questMap);
    EXPECT_EQ(map->getBeatenRooms(), std::vector<int>{1});  // room indexes
    EXPECT_EQ(BattleManager::sharedBattleManager()->getEnemy().size(), 2u);

    // The stair: the server takes the floor and the next floor replaces the scene.
    walkOneRoomRight();
    host.advance(0.6f);
    EXPECT_EQ(map->getCurrentRoomNo(), 3) << map->getMapState();
    ASSERT_EQ(questMap->getShownConfirmation(), 1);
    questMap->pressedStairYes();
    ASSERT_TRUE(waitFor([&] { return runningQuestMap() != nullptr && runningQuestMap() != questMap; }));
    EXPECT_EQ(dungeon()->getVariationId(), 10);
    EXPECT_EQ(dungeon()->getFloorExitNumber(), 90923003);
    host.advance(1.5f);
    questMap = runningQuestMap();
    ASSERT_NE(questMap, nullptr);
    map = questMap->getMapLayer();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCurrentRoomNo(), 1);
    host.advance(1.2f);

    // The last floor: its stair asks for the boss first.
    fightInTheNextRoom(map);
    ASSERT_EQ(runningQuestMap(), questMap);
    EXPECT_TRUE(MapLayer::bBattleIsBoss);
    std::vector<MAP_ENEMY_GROUP> groups = dungeon()->getMapEnemyGroupList();
    for (MAP_ENEMY_GROUP& g : groups) {
        for (MAP_ENEMY_SLOT& slot : g.slots) {
            slot.enemy.result = slot.enemy.bossFlag ? 1 : slot.enemy.result;
        }
    }
    dungeon()->setMapEnemyGroupList(groups);
    walkOneRoomRight();
    host.advance(0.6f);
    ASSERT_EQ(questMap->getShownConfirmation(), 2);
    std::ifstream saved(host.writable().path() + "D101.bin");
    EXPECT_TRUE(saved.good());
    questMap->pressedStairYes();
    ASSERT_TRUE(waitFor([&] { return manager->getCurrentSceneName() == "CCBSceneQuestResult.ccbi"; }));
    for (const char* side : {"D101.bin", "M001.bin", "C001.bin"}) {
        std::ifstream gone(host.writable().path() + side);
        EXPECT_FALSE(gone.good()) << side;
    }
    std::string log = server.command(R"({"cmd":"log"})");
    size_t first = log.find("\"api\":\"dungeon/finish\"");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(log.find("\"api\":\"dungeon/finish\"", first + 1), std::string::npos);
    EXPECT_EQ(log.find("refused"), std::string::npos);
}

TEST_F(FullQuestEndToEndTest, AnEscapeFromTheMenuDeletesTheSideFilesAndEndsOnTheHomePage)
{
    ASSERT_EQ(resultOf(send("dungeon/start", nullptr)), 1);
    ASSERT_TRUE(dungeon()->deserialize(answers.back()));
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCBSceneQuestMap* questMap = openQuestMap();
    ASSERT_NE(questMap, nullptr);
    host.advance(1.2f);
    walkOneRoomRight();  // the party's walk leaves the run's side files
    ASSERT_TRUE(waitFor([] {
        return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == "CCBSceneBattle.ccbi";
    }));
    dungeon()->setBattleFinish(true);
    host.director()->popScene();
    host.tick(2);
    host.advance(1.5f);
    ASSERT_EQ(runningQuestMap(), questMap);
    ASSERT_TRUE(std::ifstream(host.writable().path() + "D101.bin").good());

    questMap->pressedMenuConfirmYes(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return manager->getCurrentSceneName() == "CCBSceneMyPage.ccbi"; }));
    for (const char* side : {"D101.bin", "M001.bin", "C001.bin"}) {
        EXPECT_FALSE(std::ifstream(host.writable().path() + side).good()) << side;
    }
    EXPECT_TRUE(MapLayer::bTipsDisp);
    MapLayer::bTipsDisp = false;
    std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find("\"api\":\"dungeon/escape\""), std::string::npos);
    EXPECT_EQ(log.find("refused"), std::string::npos);
}

TEST_F(FullQuestEndToEndTest, AFailedFloorRequestIsSentAgainByTheErrorDialogsOk)
{
    ASSERT_EQ(resultOf(send("dungeon/start", nullptr)), 1);
    ASSERT_TRUE(dungeon()->deserialize(answers.back()));
    CCBSceneQuestMap* questMap = openQuestMap();
    ASSERT_NE(questMap, nullptr);
    host.advance(1.2f);
    dungeon()->setFloorExitNumber(90923003);
    ASSERT_EQ(server.command(R"({"cmd":"result","path":"dungeon/finish","code":0})"), "ok result");
    questMap->floorClear();
    ASSERT_TRUE(questMap->getConnectStatus()->getFlag());
    ASSERT_TRUE(waitFor([&] { return questMap->getConnectStatus()->getError(); }));
    EXPECT_EQ(dungeon()->getVariationId(), 9);

    questMap->pressedDialogButtonName("http_errdig_ok");
    ASSERT_TRUE(waitFor([&] { return !questMap->getConnectStatus()->getFlag(); }));
    EXPECT_FALSE(questMap->getConnectStatus()->getError());
    EXPECT_EQ(dungeon()->getVariationId(), 10) << "the retry brought the next floor";
}

TEST_F(FullQuestEndToEndTest, ASettlementWithoutItsPlayerBlockIsAFailureTheMapShows)
{
    ASSERT_EQ(resultOf(send("dungeon/start", nullptr)), 1);
    ASSERT_TRUE(dungeon()->deserialize(answers.back()));
    CCBSceneQuestMap* questMap = openQuestMap();
    ASSERT_NE(questMap, nullptr);
    host.advance(1.2f);
    dungeon()->setFloorExitNumber(90923003);
    SavePlayerData before;
    save()->getPlayerData(&before);
    ASSERT_EQ(server.command(R"({"cmd":"result","path":"dungeon/finish","code":1,)"
                             R"("fields":{"dungeon_result":{"area_id":1,"drop_gold":5}}})"),
              "ok result");
    questMap->dungeonClear();
    ASSERT_TRUE(waitFor([&] { return questMap->getConnectStatus()->getError(); }));
    EXPECT_TRUE(questMap->isConnectionErrorDialogOpen());
    host.advance(1.0f);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneQuestMap.ccbi")
        << "no result scene";
    EXPECT_EQ(dungeon()->getVariationId(), 9) << "the run is kept for the retry";
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ((std::vector<int>{player.rank, player.coin, player.exp, player.stone, player.staminaMax}),
              (std::vector<int>{before.rank, before.coin, before.exp, before.stone, before.staminaMax}));
}

TEST_F(FullQuestEndToEndTest, TheHostsTranscriptShowsTheEncounterUpToTheBattleScene)
{
    std::string script = "2.0 down 1 260 300\n";
    for (int i = 1; i <= 4; ++i) {
        script += std::to_string(2.0 + 0.05 * i) + " move 1 " + std::to_string(260 - 50 * i) + " 300\n";
    }
    script += "2.25 up 1 60 300\n";
    res.write("walk.txt", script);
    expectHostRun(5.0, {"dungeon/start", "map     floor 9 built: 3 rooms, the party in room 1", "scene   CCBSceneQuestMap",
                        "map     room 2 entered", "scene   EncounterLayer", "scene   CCBSceneBattle"});
}

// The battle scene of the encounter: the scene below it, the battle itself, and its
// victory taps and defeat roads.
class BattleEndToEndTest : public FullQuestEndToEndTest {
protected:
    // Walks into the attacking group's room; the battle scene on screen.
    CCBSceneBattle* toTheBattle()
    {
        // The fixture monsters' stats.
        loadMaster(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
        if (resultOf(send("dungeon/start", nullptr)) != 1 || !dungeon()->deserialize(answers.back())) {
            return nullptr;
        }
        questMap = openQuestMap();
        if (questMap == nullptr) {
            return nullptr;
        }
        host.advance(1.2f);
        walkOneRoomRight();
        if (!waitFor([] {
                return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == "CCBSceneBattle.ccbi";
            })) {
            return nullptr;
        }
        engine::CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() > 0
                   ? dynamic_cast<CCBSceneBattle*>(running->getChildren()->objectAtIndex(0))
                   : nullptr;
    }
    void tap(CCBSceneBattle* battle)
    {
        battle->ccTouchBegan(nullptr, nullptr);
        battle->ccTouchEnded(nullptr, nullptr);
    }
    std::string log() { return server.command(R"({"cmd":"log"})"); }
    // The engine's defeat, and the tap after its jingle.
    void lose(CCBSceneBattle* battle)
    {
        host.advance(1.2f);
        battle->battleLoseEvent();
        host.advance(3.f);
        tap(battle);
    }

    CCBSceneQuestMap* questMap = nullptr;
};

TEST_F(BattleEndToEndTest, TheAutomaticBattleWinsAndTheTapsPopToTheSameDungeonScene)
{
    CCBSceneBattle* battle = toTheBattle();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(waitFor([&] { return battle->getBattlePhase() == 1; }));
    // Weakened enemies: one blow each.
    for (int tag = CCBSceneBattle::kEnemyTagBase; tag < CCBSceneBattle::kEnemyTagBase + 6; ++tag) {
        if (auto* enemy = dynamic_cast<BattleCharacter*>(battle->getChildByTag(tag))) {
            savemonsterdata record = enemy->getParam();
            record.now_hp = 1;
            enemy->setParam(record);
        }
    }
    engine::CCNode* automatic = engine::CCNode::create();
    automatic->setTag(2);
    battle->pressedCommand(automatic, 0);
    ASSERT_TRUE(waitFor([&] {
        const int phase = battle->getBattlePhase();
        return phase == 4 || phase == 5 || phase == 6 || phase == 12 || phase == 8;
    }));
    ASSERT_NE(battle->getBattlePhase(), 8) << "the party lost";
    host.advance(3.f);  // the jingle
    for (int i = 0; i < 8 && runningQuestMap() != questMap; ++i) {
        tap(battle);
        host.advance(1.f);
    }
    EXPECT_EQ(runningQuestMap(), questMap);
    EXPECT_EQ(log().find("refused"), std::string::npos);
}

// The revival of the party after a defeat costs coin cost record 7 (3 gems, free ones first) of the
// server's player (5 paid, 2 free), which the client's save then holds. The same revival sent
// again (its answer lost: the run still counts 0 revivals) is not paid twice; one ally (record 6,
// 1 gem) is; with too few gems left the revival is refused and nothing is taken.
TEST_F(BattleEndToEndTest, ARevivalAfterADefeatIsPaidOnceFromTheServersGems)
{
    CCBSceneBattle* battle = toTheBattle();
    ASSERT_NE(battle, nullptr);
    lose(battle);
    ASSERT_EQ(battle->getBattlePhase(), 9);  // the revival offer
    battle->doPlayerInfoUpdate(kRebirthAll);
    ASSERT_TRUE(waitFor([&] { return !battle->getConnectStatus()->getFlag(); }));
    EXPECT_FALSE(battle->getConnectStatus()->getError());
    EXPECT_EQ(battle->getRebirthCount(), 1);
    const std::string answered = log();
    EXPECT_NE(answered.find("\"api\":\"dungeon/retry\""), std::string::npos);
    EXPECT_EQ(answered.find("refused"), std::string::npos);
    SavePlayerData player;
    save()->getPlayerData(&player);
    EXPECT_EQ((std::vector<int>{player.stone, player.fstone}), (std::vector<int>{4, 0}));

    const auto retry = [&](const char* kind, const char* byDefeat, int counted) {
        picojson::object body{{"session_key", picojson::value(dungeon()->getSessionKey())},
                              {"retryFlag", picojson::value(kind)}, {"rebirth_flag", picojson::value(byDefeat)},
                              {"uid", picojson::value("10001")}, {"access_token", picojson::value("token-main")},
                              {"dungeon_save", picojson::value(picojson::object{
                                                   {"rebirth_count", picojson::value(static_cast<double>(counted))}})}};
        const picojson::value reply = post("dungeon/retry", body);
        return reply.is<picojson::object>() ? reply.get<picojson::object>() : picojson::object();
    };
    // The server's paid and free gems, "paid/free".
    const auto gems = [&] {
        const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
        const auto field = [&](const std::string& key) {
            const size_t at = state.find("\"" + key + "\":");
            const size_t from = at == std::string::npos ? at : at + key.size() + 3;
            return from == std::string::npos ? "none" : state.substr(from, state.find_first_of(",}", from) - from);
        };
        return field("stone") + "/" + field("fstone");
    };
    EXPECT_EQ(gems(), "4/0");
    struct Case {
        const char* what;
        const char* kind;
        const char* byDefeat;
        int counted;
        bool accepted;
        int gemsLeft;
    };
    for (const Case& c : {Case{"the same revival again", "1", "1", 0, true, 4},
                          Case{"one ally, offered another way", "0", "0", 1, true, 3},
                          Case{"the party after a second defeat", "1", "1", 1, true, 0},
                          Case{"the party with no gems left", "1", "1", 2, false, 0}}) {
        const picojson::object reply = retry(c.kind, c.byDefeat, c.counted);
        EXPECT_EQ(resultOf(reply) == 1, c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_EQ(picojson::value(reply.at("player")).serialize(),
                      "{\"coin\":" + std::to_string(c.gemsLeft) + ",\"fcoin\":0}") << c.what;
        }
        EXPECT_EQ(gems(), std::to_string(c.gemsLeft) + "/0") << c.what;
    }
}

TEST_F(BattleEndToEndTest, GivingUpALostBattleSendsOneRetireAndEndsOnTheHomePage)
{
    CCBSceneBattle* battle = toTheBattle();
    ASSERT_NE(battle, nullptr);
    lose(battle);
    battle->priestCancelEvent();
    battle->priestCancelEvent();  // the retire runs: ignored
    ASSERT_TRUE(waitFor([] { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == "CCBSceneMyPage.ccbi"; }));
    const std::string answered = log();
    const size_t first = answered.find("\"api\":\"dungeon/escape\"");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(answered.find("\"api\":\"dungeon/escape\"", first + 1), std::string::npos);
    EXPECT_EQ(answered.find("refused"), std::string::npos);
}

} // namespace
} // namespace ccb_test
