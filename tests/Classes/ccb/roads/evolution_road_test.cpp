// An evolution against the local game server: the fixture's character at its maximum level
// evolves with its one item, "box/evolution" accepts the body and the reply's completion
// writes the evolved character into the save.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/CCBSceneEvolution.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "data/KvSaveDataManager.h"
#include "data/SaveItemData.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCScene.h"

namespace ccb_test {
namespace {

using namespace engine;

class EvolutionRoadTest : public SceneServerTest {
protected:
    ~EvolutionRoadTest() override { CCBSceneEvolution::m_evomat = -1; }
};

TEST_F(EvolutionRoadTest, AnEvolutionIsAcceptedAndItsCompletionUpdatesTheSave)
{
    useServerFixtures();
    KvSettings::set(KvSetting::EvolutionPath, "box/evolution");
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SaveCharacterData aria;
    ASSERT_TRUE(save->getCharacterDataFromInventoryId(0, &aria));
    aria.lv = 40;  // the kind's maximum
    save->setCharacterDataFromInventoryId(0, &aria);
    SavePlayerData player;
    save->getPlayerData(&player);
    const int coin = player.coin;

    CCBSceneEvolution::m_evomat = 0;
    auto* scene = CCBSceneEvolution::create();
    CCScene* holder = CCScene::create();
    holder->addChild(scene);
    host.runScene(holder);
    host.tick();
    scene->completedAnimationSequenceNamed("SceneIdle");
    ASSERT_EQ(CCBSceneEvolution::m_evolutionResultData.materialNum, 1);
    scene->pressedNext(nullptr);
    ASSERT_EQ(scene->getWarningDialog(), nullptr);
    scene->completedAnimationSequenceNamed("SceneOut");
    scene->completedAnimationSequenceNamed("SceneSave");
    ASSERT_TRUE(waitFor([] {
        return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == CCBSceneEvolution::kStageScene;
    }));

    SaveCharacterData evolved;
    ASSERT_TRUE(save->getCharacterDataFromInventoryId(0, &evolved));
    EXPECT_EQ(evolved.serialid, "CH0002");
    EXPECT_EQ(evolved.lv, 1);
    SaveItemData item;
    EXPECT_FALSE(save->getItemDataFromInventoryId(0, &item)) << "the material is used up";
    EXPECT_TRUE(save->getItemDataFromInventoryId(2, &item));
    save->getPlayerData(&player);
    EXPECT_EQ(player.coin, coin - 40 * 100);
}

} // namespace
} // namespace ccb_test
