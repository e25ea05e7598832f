// A dungeon run against the local game server: the quest start rebuilds the floor from the
// answer and the floor file in "local", the progress bodies are accepted and bring the next
// floor, and the load reply's saved run resumes.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/BattleManager.h"
#include "map/EventManager.h"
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
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (answers.size() == before && std::chrono::steady_clock::now() < deadline) {
            host.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GT(answers.size(), before) << path;
        return answers.size() > before && answers.back().getRoot().is<picojson::object>()
                   ? answers.back().getRoot().get<picojson::object>()
                   : picojson::object();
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
    EXPECT_EQ(resultOf(send("dungeon/escape", &retire)), 1);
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

} // namespace
} // namespace ccb_test
