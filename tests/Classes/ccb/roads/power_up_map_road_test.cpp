// A magic-map power-up against the local game server: the base selection with its venture
// flag, the map power-up, the map material selection, "box/mappowerup" and the staging.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpBaseSelectMap.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMapStage.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpResultMap.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMatSelectMap.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectMapList.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpMatSelectMapList.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/KvCommon.h"
#include "data/ExtraQuestData.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/ccb/SceneFileWriter.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/GameDataTest.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

class PowerUpMapRoadTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        loadMaster(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
        loadSave(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
        const std::pair<const char*, const char*> screens[] = {
            {"CCBScenePowerUpBaseSelectMap", "CCBScenePartsPowerUpBaseSelectMapList"},
            {"CCBScenePowerUpMatSelectMap", "CCBScenePartsPowerUpMatSelectMapList"},
            {"CCBScenePowerUpMap", nullptr}};
        for (const auto& screen : screens) {
            SceneFileWriter file(screen.first);
            for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneSave"}) {
                file.addSequence(timeline, 0.2f);
            }
            file.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
            if (screen.second) {
                file.root().add(SceneNode(screen.second).member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                    .set("contentSize", SceneValue::size(320, 250)));
            }
            std::vector<unsigned char> bytes = file.bytes();
            res.write(std::string("interface/scene/") + screen.first + ".ccbi", std::string(bytes.begin(), bytes.end()));
        }
        writeSceneFile("interface/scene/CCBScenePowerUpMapStage.ccbi", "CCBScenePowerUpMapStage",
                       [](SceneFileWriter& file) {
                           file.addSequence("magic1", 0.5f);
                           file.addSequence("SceneIdle", 0.5f);
                           file.addSequence("SceneOut", 0.2f);
                           file.root().add(
                               SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbExpGauge"));
                       });
        writeSceneFile("interface/scene/CCBScenePowerUpResultMap.ccbi", "CCBScenePowerUpResultMap",
                       [](SceneFileWriter& file) {
                           file.addSequence("SceneIn", 0.2f);
                           file.addSequence("SceneIdle", 0.2f);
                           file.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
                       });
        writeSceneFile("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", "CCBScenePartsSupportMessage",
                       [](SceneFileWriter& file) {
                           file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
                       });
        CCBScenePowerUpMap::setCompositeData(MapPowerUpCompositeData());
        CCBScenePowerUpMap::setSelectIndex(-1);
        StateManager::scroll_stateSaveFlag = false;
        StateManager::scroll_a_stateSaveFlag = false;
        TutorialManager::sharedTutorialManager()->setFirstVentureStep(0);
    }
    void TearDown() override
    {
        CCBScenePowerUpMap::setCompositeData(MapPowerUpCompositeData());
        CCBScenePowerUpMap::setCompositeResultData(MapPowerUpResultData());
        TutorialManager::sharedTutorialManager()->setFirstVentureStep(0);
        SceneServerTest::TearDown();
    }
    template <class T> T* current()
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    template <class T> T* reach()
    {
        EXPECT_TRUE(waitFor([&] { return current<T>() != nullptr; }));
        host.advance(0.5f);
        return current<T>();
    }
    bool logged(const std::string& text) { return server.command(R"({"cmd":"log"})").find(text) != std::string::npos; }
};

TEST_F(PowerUpMapRoadTest, AMapPowerUpRunsFromTheBaseSelectionThroughTheStagingToTheResult)
{
    SavePlayerData player;
    save()->getPlayerData(&player);
    player.first_venture = 0;
    save()->setPlayerData(&player);
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUpBaseSelectMap.ccbi", "SceneIn", nullptr);
    auto* base = reach<CCBScenePowerUpBaseSelectMap>();
    ASSERT_NE(base, nullptr);
    ASSERT_TRUE(base->isVentureTutorial());
    for (int page = 0; page < 12 && base->getSupportMessage()->isVisible(); ++page) {
        base->ccTouchEnded(nullptr, nullptr);
    }
    EXPECT_FALSE(base->getSupportMessage()->isVisible());
    host.advance(0.2f);
    auto* grid = base->getGrid();
    base->eventTouchEnd(grid->getThumbnailByTag(grid->getTagByInventoryId(1)), nullptr);
    auto* powerUp = reach<CCBScenePowerUpMap>();
    ASSERT_NE(powerUp, nullptr);
    EXPECT_TRUE(logged(R"("api":"firsttutorial/update_first_venture_flg")"));
    save()->getPlayerData(&player);
    EXPECT_EQ(player.first_venture, 1);

    powerUp->pressedSelect(nullptr, 0);
    auto* materials = reach<CCBScenePowerUpMatSelectMap>();
    ASSERT_NE(materials, nullptr);
    auto* maps = materials->getGrid();
    ASSERT_NE(maps->getThumbnailByTag(maps->getTagByInventoryId(1)), nullptr);
    materials->eventTouchEnd(maps->getThumbnailByTag(maps->getTagByInventoryId(1)), nullptr);
    materials->pressedOK(nullptr, 0);
    powerUp = reach<CCBScenePowerUpMap>();
    ASSERT_NE(powerUp, nullptr);
    EXPECT_EQ(CCBScenePowerUpMap::getCompositeMaterialNum(), 1);
    const int expected = CCBScenePowerUpMap::calcGetExp();
    powerUp->pressedPowerUp(nullptr, 0);
    host.advance(0.3f);
    ASSERT_TRUE(powerUp->getConfirmDialog()->isOpen());
    powerUp->pressedDialogButtonName("confirm_no");
    auto* stage = reach<CCBScenePowerUpMapStage>();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(logged(R"("material":[1],"player":{},"powerup":1)"));
    EXPECT_EQ(stage->successKind(), 1);
    EXPECT_EQ(CCBScenePowerUpMapStage::s_materialMapId[0], 1);

    MapPowerUpResultData result;
    CCBScenePowerUpMap::getCompositeResultData(&result);
    EXPECT_EQ(result.getExp, expected);
    EXPECT_EQ(result.afterData.exp, 100 + expected);
    savemonsterdata saved;
    ASSERT_TRUE(save()->getMonsterDataFromInventoryId(1, &saved));
    EXPECT_EQ(saved.exp, 100 + expected) << "the server's answer agrees";
    ExtraQuestData gone;
    EXPECT_FALSE(save()->getExtraQuestData(1, &gone));

    // The scene file's idle timeline calls these two.
    stage->successEffect();
    stage->gaugeUpdateStart();
    // Taps once each fill has started: the first jumps to the final level, the next leaves.
    int taps = 0;
    for (int i = 0; i < 120 && current<CCBScenePowerUpMapStage>() == stage; ++i) {
        if (stage->isTapEnabled() && stage->ccTouchBegan(nullptr, nullptr)) {
            ++taps;
        }
        host.advance(0.1f);
    }
    EXPECT_LE(taps, 2);
    ASSERT_TRUE(waitFor([&] {
        return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == "CCBScenePowerUpResultMap.ccbi";
    }));
    auto* shown = reach<CCBScenePowerUpResultMap>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->isLevelledUp(), result.afterData.lv != result.beforeData.lv);
}

} // namespace
} // namespace ccb_test
