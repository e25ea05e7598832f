// A scene's request to the local game server, which checks every signature: the common
// reply fields reach the save data and the header, and a maintenance answer opens the base's
// maintenance dialog.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Classes/ccb/LocalServerSceneTest.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/KvHttpClient.h"
#include "engine/network/CCHttpClient.h"

namespace ccb_test {
namespace {

class SceneEndToEndTest : public LocalServerSceneTest {
protected:
    void SetUp() override
    {
        if (!startServer()) {
            GTEST_SKIP() << "node is not installed";
        }
        loadSave(R"({"player": {"usrId": 10001, "stamina": 3, "staminaMax": 30}})");
        writeScene("CCBSceneMyPage.ccbi");
        writeScene("CCBSceneTop.ccbi");
        scene = runScene("CCBSceneMyPage.ccbi");
        ASSERT_NE(scene, nullptr);
    }
    // Ticks (the director hands the answers over) until the scene has n replies.
    bool waitForReplies(size_t n)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (scene->replyCodes.size() < n) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            host.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    TestScene* scene = nullptr;
};

TEST_F(SceneEndToEndTest, TheRepliesCommonFieldsReachTheSaveDataAndTheHeader)
{
    KvCommon::setServerClock(1000);
    ASSERT_EQ(scene->httpRequest("load/topmessage", nullptr, scene, callfuncND_selector(TestScene::onReply)), 1);
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_EQ(scene->replyCodes, (std::vector<int>{1}));
    EXPECT_EQ(scene->checkResults, (std::vector<bool>{false}));
    SavePlayerData player;
    ASSERT_TRUE(save()->getPlayerData(&player));
    EXPECT_EQ(player.stamina, 18);
    EXPECT_EQ(scene->header()->getShownPlayerData().stamina, 18);
    EXPECT_GT(KvCommon::getServerClock(), 1700000000) << "the server's clock";
    EXPECT_EQ(KvCommon::getTopMessageFutureDevelopment(), "New quests soon");
    EXPECT_EQ(KvCommon::getTopMessageFromSupport(), "Maintenance finished");
    EXPECT_TRUE(openDialogs(scene).empty());
}

TEST_F(SceneEndToEndTest, AMaintenanceAnswerOpensTheMaintenanceDialog)
{
    EXPECT_EQ(server.command(R"({"cmd":"result","path":"load/topmessage","code":40,)"
                             R"("fields":{"maintenance_end_time":"2026/01/02 15:00",)"
                             R"("maintenance_announce_link":"http://news.example.com/1"}})"),
              "ok result");
    scene->httpRequest("load/topmessage", nullptr, scene, callfuncND_selector(TestScene::onReply));
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_EQ(scene->replyCodes, (std::vector<int>{40}));
    EXPECT_EQ(scene->checkResults, (std::vector<bool>{true}));
    settle();
    std::vector<DialogObj*> dialogs = openDialogs(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(buttonNames(dialogs[0]),
              (std::vector<std::string>{"http_maintenance_dialog_ok", "http_maintenance_dialog_announce"}));
    EXPECT_EQ(itemText(dialogs[0], "info_1"), "2026/01/02 15:00");
    EXPECT_EQ(sounds, (std::vector<std::string>{"se_00013"}));
    pressButton(dialogs[0], "http_maintenance_dialog_ok");
    host.tick();
    EXPECT_EQ(runningScene()->getSceneName(), "CCBSceneTop.ccbi");
}

} // namespace
} // namespace ccb_test
