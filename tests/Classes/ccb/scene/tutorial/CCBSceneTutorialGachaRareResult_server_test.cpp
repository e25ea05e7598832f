// The tutorial draw result and the tutorial status over the sample pack against the local game
// server: the result's empty player update, the status's new-mark clearing and sale.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGachaRareResult.h"
#include "ccb/scene/tutorial/CCBSceneTutorialStatus.h"
#include "data/GachaResultData.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCScene.h"

namespace ccb_test {
namespace {

using namespace engine;

class TutorialDrawServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
        writeScene("CCBSceneTutorialExtraMapList.ccbi");
        writeScene("CCBSceneMonsterList.ccbi");
        writeScene("CCBSceneWarriorSell.ccbi");
    }
    void TearDown() override
    {
        GachaResultData::initGachaState(-1, 0, 0);
        SceneServerTest::TearDown();
    }
    template <class T>
    T* open(const char* file, CCObject* parameter = nullptr)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, "SceneIn", parameter);
        host.tick();
        host.advance(0.5f);
        return running<T>();
    }
    static std::string current() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(TutorialDrawServerTest, TheResultsRightButtonIsAnsweredAndLeadsToTheMapList)
{
    GachaResultData::initGachaState(9, 1, 1);
    GachaMapData map;
    map.serialid = 3;
    map.inventoryId = 0;
    GachaResultData::mapDataList.push_back(map);
    auto* scene = open<CCBSceneTutorialGachaRareResult>("CCBSceneTutorialGachaRareResult.ccbi");
    ASSERT_NE(scene, nullptr);
    host.advance(scene->getWaitTime() + 0.1f);
    ASSERT_EQ(scene->getSoundState(), CCBSceneTutorialGachaRareResult::kSoundReady);
    scene->pressedRight();
    ASSERT_TRUE(waitFor([&] { return scene->isLeaving() || scene->isConnectionErrorDialogOpen(); }));
    EXPECT_FALSE(scene->isConnectionErrorDialogOpen());
    host.advance(0.5f);
    EXPECT_EQ(current(), "CCBSceneTutorialExtraMapList.ccbi");
}

TEST_F(TutorialDrawServerTest, TheStatusClearsTheNewMarkAndSellsThroughTheServer)
{
    auto* status = open<CCBSceneTutorialStatus>(
        "CCBSceneTutorialStatus.ccbi",
        CCBSceneTutorialStatus::createParameterFromInventoryId(2, "CCBSceneMonsterList.ccbi", "", false));
    ASSERT_NE(status, nullptr);
    status->pressedBack();
    ASSERT_TRUE(waitFor([&] { return current() == "CCBSceneMonsterList.ccbi" || status->isConnectionErrorDialogOpen(); }));
    EXPECT_EQ(current(), "CCBSceneMonsterList.ccbi");

    status = open<CCBSceneTutorialStatus>(
        "CCBSceneTutorialStatus.ccbi",
        CCBSceneTutorialStatus::createParameterFromInventoryId(3, "CCBSceneWarriorSell.ccbi", "", false));
    ASSERT_NE(status, nullptr);
    status->pressedButtonSell();
    host.advance(0.5f);
    DialogObj* ask = status->getWarningDialog() ? status->getWarningDialog() : status->getSellDialog();
    ASSERT_NE(ask, nullptr);
    if (ask == status->getWarningDialog()) {
        pressButton(ask, "warning_yes");
        host.advance(0.5f);
    }
    ASSERT_NE(status->getSellDialog(), nullptr);
    pressButton(status->getSellDialog(), "yes");
    ASSERT_TRUE(waitFor([&] { return status->getFinishDialog() || status->isConnectionErrorDialogOpen(); }));
    EXPECT_FALSE(status->isConnectionErrorDialogOpen());
    savemonsterdata gone;
    EXPECT_FALSE(KvSaveDataManager::sharedSaveDataManager()->getMonsterDataFromInventoryId(3, &gone, false));
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    // The scene's sell value is 0, so it sends the coins held; the gold kept is the server's
    // count (kind 100000002's price 200 at level 15).
    EXPECT_EQ(player.coin, 15200 + 200 * 15);
}

} // namespace
} // namespace ccb_test
