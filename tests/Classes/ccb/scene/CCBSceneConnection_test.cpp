// The tutorial connection: the navigator's line by type, its button's next scene, and the end of
// the tutorial on the server.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneConnection.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"

namespace ccb_test {
namespace {

using namespace engine;

class ConnectionTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneFileWriter scene("CCBSceneConnection");
        for (const char* timeline : {"SceneIn", "SceneOut", "SceneOutLoad"}) {
            scene.addSequence(timeline, 0.2f);
        }
        scene.autoplay("SceneIn");
        std::vector<unsigned char> bytes = scene.bytes();
        res.write("interface/scene/CCBSceneConnection.ccbi", std::string(bytes.begin(), bytes.end()));
        for (const char* next : {"CCBSceneGacha.ccbi", "CCBSceneMyPage.ccbi", "CCBSceneWarrior.ccbi"}) {
            writeScene(next);
        }
        loadSave(R"({"player": {"usrId": 10001, "tutorial": 80}})");
    }
    CCBSceneConnection* open(CCObject* parameter)
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneConnection.ccbi"), "SceneIn", parameter));
        settle();
        CCScene* running = host.director()->getRunningScene();
        return dynamic_cast<CCBSceneConnection*>(running->getChildren()->objectAtIndex(0));
    }
    void answer()
    {
        for (int i = 0; i < 10; ++i) {
            http.deliver();
            host.tick();
        }
        host.advance(0.5f);
    }
    int savedStep() const
    {
        SavePlayerData player;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
        return player.tutorial;
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(ConnectionTest, TypeOneShowsFaceFiveAndLeadsToTheGacha)
{
    CCBSceneConnection* scene = open(CCBSceneConnection::createParameterFromType(1, "SceneIn"));
    ASSERT_NE(scene->getNavi(), nullptr);
    EXPECT_EQ(scene->getNavi()->getFaceType(), 5);
    EXPECT_EQ(buttonNames(scene->getNavi()->getDialog()), std::vector<std::string>{"tutorial2_ok"});
    pressButton(scene->getNavi()->getDialog(), "tutorial2_ok");
    scene->setSeneOut("CCBSceneWarrior.ccbi");  // once only
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGacha.ccbi");
    EXPECT_TRUE(http->sent().empty());
}

TEST_F(ConnectionTest, TheLastLineEndsTheTutorialAfterTheReply)
{
    http->answer("update/user_info", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    CCBSceneConnection* scene = open(CCBSceneConnection::createParameterFromType(2, nullptr));
    ASSERT_NE(scene->getNavi(), nullptr);
    pressButton(scene->getNavi()->getDialog(), "tutorialend_ok");
    host.tick();
    ASSERT_EQ(http->sent().size(), 1u);
    EXPECT_NE(http->sent()[0].body.find(R"("player":{"tutorial":100})"), std::string::npos) << http->sent()[0].body;
    for (int i = 0; i < 4; ++i) {
        http.deliver();
        host.tick();
    }
    EXPECT_EQ(savedStep(), 100);
    ASSERT_TRUE(scene->isLeaving());
    EXPECT_STREQ(scene->getAnimationManager()->getRunningSequenceName(), "SceneOutLoad");
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneMyPage.ccbi");
}

TEST_F(ConnectionTest, AFailedEndKeepsTheStep)
{
    http->answer("update/user_info", FakeHttpAnswer::respond(R"({"result_code": 2})"));
    CCBSceneConnection* scene = open(CCBSceneConnection::createParameterFromType(2, nullptr));
    pressButton(scene->getNavi()->getDialog(), "tutorialend_ok");
    answer();
    EXPECT_EQ(savedStep(), 80);
    EXPECT_EQ(currentScene(), "CCBSceneConnection.ccbi");
    EXPECT_FALSE(scene->isLeaving());
}

TEST_F(ConnectionTest, ATypeOutsideTheTableShowsNoNavigator)
{
    for (int type : {-1, 3}) {
        EXPECT_EQ(open(CCBSceneConnection::createParameterFromType(type, nullptr))->getNavi(), nullptr) << type;
    }
    EXPECT_EQ(open(nullptr)->getNavi(), nullptr);
}

} // namespace
} // namespace ccb_test
