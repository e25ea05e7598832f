// The magic-map power-up base selection: which monsters can be the base, what a choice writes,
// and the first-venture guide with its flag request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpBaseSelectMap.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMatSelectMap.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpMatSelectMapList.h"
#include "engine/labels/CCLabelBMFont.h"
#include "support/TestImages.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectMapList.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/ccb/SceneFileWriter.h"
#include "engine/network/FakeHttpTransport.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/GameDataTest.h"

namespace ccb_test {
namespace {

using namespace engine;
using BaseSelectMap = CCBScenePowerUpBaseSelectMap;

// Kinds: 100000001 type 1 (maximum level 50), 100000008 type 8. Owned: 1 and 2 at level 10,
// 8 of type 8, 9 at level 50 with skills that could still rank up.
class PowerUpMapSelectTest : public SceneTest {
protected:
    PowerUpMapSelectTest()
    {
        std::string type8 = testing_support::slimeJson(100000008);
        type8.replace(type8.find("\"type\": 1,"), 10, "\"type\": 8,");
        loadMonsters(testing_support::slimeJson(100000001) + "," + type8,
                     ", \"scenario\": {\"extra_data\": {\"1\": {\"name\": \"Map\", \"rarity\": 3, \"quest_id\": 1,"
                     " \"monster_id\": 100000001, \"exp\": 10}}}");
        loadBox(1);
        for (const char* name : {"CCBScenePowerUpMap.ccbi", "CCBSceneMonster.ccbi", "CCBSceneQuest.ccbi"}) {
            writeScene(name);
        }
        SceneFileWriter file("CCBScenePowerUpBaseSelectMap");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest", "SceneToStatus"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        file.root().add(SceneNode("CCBScenePartsPowerUpBaseSelectMapList")
                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 250)));
        file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabelHaveCnt"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBScenePowerUpBaseSelectMap.ccbi", std::string(bytes.begin(), bytes.end()));
        SceneFileWriter part("CCBScenePartsSupportMessage");
        part.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
        bytes = part.bytes();
        res.write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", std::string(bytes.begin(), bytes.end()));
        CCBScenePowerUpMap::setCompositeData(MapPowerUpCompositeData());
        StateManager::scroll_stateSaveFlag = false;
        TutorialManager::sharedTutorialManager()->setFirstVentureStep(0);
    }
    ~PowerUpMapSelectTest() override
    {
        CCBScenePowerUpMap::setCompositeData(MapPowerUpCompositeData());
        StateManager::scroll_stateSaveFlag = false;
        TutorialManager::sharedTutorialManager()->setFirstVentureStep(0);
    }

    void loadBox(int firstVenture)
    {
        loadSave("{\"player\": {\"coin\": 9000, \"boxMax\": 40, \"first_powerup\": 100, \"first_venture\": " +
                 std::to_string(firstVenture) +
                 "}, \"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": 10},"
                 " \"0002\": {\"serialid\": 100000001, \"lv\": 10},"
                 " \"0008\": {\"serialid\": 100000008, \"lv\": 2},"
                 " \"0009\": {\"serialid\": 100000001, \"lv\": 50, \"skill_ids\": [101, 102, -1, 104]}},"
                 " \"magicmap\": {" + maps() + "}}");
    }
    // Owned maps 11 to 17, all of kind 1.
    static std::string maps()
    {
        std::string rows;
        for (int id = 11; id <= 17; ++id) {
            rows += std::string(id > 11 ? ", " : "") + "\"" + std::to_string(id) + "\": {\"serialid\": 1, \"count\": 1}";
        }
        return rows;
    }
    BaseSelectMap* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUpBaseSelectMap.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        auto* scene = running && running->getChildrenCount() > 0
                          ? dynamic_cast<BaseSelectMap*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                          : nullptr;
        EXPECT_NE(scene, nullptr);
        return scene;
    }
    static void tap(BaseSelectMap* scene, int inventoryId)
    {
        CCBScenePartsPowerUpBaseSelectMapList* grid = scene->getGrid();
        CCSpriteMonsterIcon* cell = grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId));
        ASSERT_NE(cell, nullptr) << inventoryId;
        scene->eventTouchEnd(cell, nullptr);
    }
    static MapPowerUpCompositeData record()
    {
        MapPowerUpCompositeData data;
        CCBScenePowerUpMap::getCompositeData(&data);
        return data;
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    void deliver()
    {
        for (int i = 0; i < 10; ++i) {
            host.advance(0.1f);
            http.deliver();
        }
    }
    int firstVenture()
    {
        SavePlayerData player;
        save()->getPlayerData(&player);
        return player.first_venture;
    }
};

TEST_F(PowerUpMapSelectTest, MaximumLevelAndTypeEightAreNoBaseAndAChoiceKeepsTheMaps)
{
    MapPowerUpCompositeData chosen;
    chosen.baseInventoryId = 1;
    chosen.initialized = 1;
    chosen.materialInventoryIds[0] = 11;
    chosen.materialInventoryIds[2] = 12;
    CCBScenePowerUpMap::setCompositeData(chosen);
    BaseSelectMap* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGrid()->getListKind(), BaseSelectMap::kListKind);
    EXPECT_FALSE(scene->isVentureTutorial());
    CCBScenePartsPowerUpBaseSelectMapList* grid = scene->getGrid();
    EXPECT_TRUE(grid->getThumbnailByTag(grid->getTagByInventoryId(9))->getUnselected());
    for (int id : {9, 8}) {
        tap(scene, id);
        host.advance(0.5f);
        EXPECT_EQ(record().baseInventoryId, 1) << id;
        EXPECT_EQ(currentScene(), "CCBScenePowerUpBaseSelectMap.ccbi") << id;
    }
    tap(scene, 2);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUpMap.ccbi");
    const MapPowerUpCompositeData after = record();
    EXPECT_EQ(after.baseInventoryId, 2);
    EXPECT_EQ(std::vector<int>(after.materialInventoryIds, after.materialInventoryIds + 5),
              (std::vector<int>{11, -1, 12, -1, -1}));
    EXPECT_TRUE(http->sent().empty());
}

TEST_F(PowerUpMapSelectTest, VentureGuideExplainsOnceAndLeavingSendsTheFlag)
{
    loadBox(0);
    http->answer("firsttutorial/update_first_venture_flg", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    BaseSelectMap* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->isVentureTutorial());
    ASSERT_NE(scene->getSupportMessage(), nullptr);
    EXPECT_TRUE(scene->getSupportMessage()->isVisible());
    EXPECT_EQ(scene->getSupportMessage()->getNowMessage(), BaseSelectMap::kVentureMessage);
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstVentureStep(), 1);
    EXPECT_TRUE(scene->getGrid()->getTouchLockFlag());
    tap(scene, 2);
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBScenePowerUpBaseSelectMap.ccbi") << "the grid is locked under the message";

    EXPECT_TRUE(scene->ccTouchBegan(nullptr, nullptr));
    scene->ccTouchEnded(nullptr, nullptr);
    EXPECT_FALSE(scene->getSupportMessage()->isVisible());
    EXPECT_FALSE(scene->getGrid()->getTouchLockFlag());
    EXPECT_FALSE(scene->ccTouchBegan(nullptr, nullptr));
    host.advance(0.2f);

    // Leaving for another screen than the map power-up resets the step, and sends the flag.
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstVentureStep(), 0);
    deliver();
    const FakeHttpSent* sent = http->lastSent("firsttutorial/update_first_venture_flg");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("venture":1)"), std::string::npos) << sent->body;
    EXPECT_EQ(currentScene(), "CCBSceneQuest.ccbi");
    EXPECT_EQ(firstVenture(), 1);
}

TEST_F(PowerUpMapSelectTest, ChoosingDuringTheGuideKeepsTheStepAndAFailedFlagStaysUnsaved)
{
    loadBox(0);
    http->answer("firsttutorial/update_first_venture_flg", FakeHttpAnswer::failure());
    BaseSelectMap* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->ccTouchEnded(nullptr, nullptr);
    host.advance(0.2f);
    tap(scene, 2);
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstVentureStep(), 1);
    deliver();
    EXPECT_NE(http->lastSent("firsttutorial/update_first_venture_flg"), nullptr);
    EXPECT_EQ(currentScene(), "CCBScenePowerUpBaseSelectMap.ccbi");
    EXPECT_EQ(firstVenture(), 0);
    EXPECT_TRUE(scene->isVentureTutorial());
}

TEST_F(PowerUpMapSelectTest, VentureGuideWithoutItsMessagePartLeavesTheGridUsable)
{
    loadBox(0);
    res.write("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", "not a scene file");
    http->answer("firsttutorial/update_first_venture_flg", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    BaseSelectMap* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getSupportMessage(), nullptr);
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstVentureStep(), 1);
    EXPECT_FALSE(scene->getGrid()->getTouchLockFlag());
    tap(scene, 2);
    deliver();
    EXPECT_NE(http->lastSent("firsttutorial/update_first_venture_flg"), nullptr);
    EXPECT_EQ(currentScene(), "CCBScenePowerUpMap.ccbi");
    EXPECT_EQ(firstVenture(), 1);
}

// ---- Material selection ----

class PowerUpMapMatSelectTest : public PowerUpMapSelectTest {
protected:
    PowerUpMapMatSelectTest()
    {
        SceneFileWriter file("CCBScenePowerUpMatSelectMap");
        for (const char* timeline : {"SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest"}) {
            file.addSequence(timeline, 0.2f);
        }
        file.chain("SceneIn", "SceneIdle");
        file.root().add(SceneNode("CCBScenePartsPowerUpMatSelectMapList")
                            .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                            .set("contentSize", SceneValue::size(320, 250)));
        file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabelAddExp"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBScenePowerUpMatSelectMap.ccbi", std::string(bytes.begin(), bytes.end()));
        for (int n = 1; n <= 5; ++n) {
            char name[48];
            std::snprintf(name, sizeof name, "images/layout/thmb_count_%02d.png", n);
            res.write(name, testing_support::pngBytes(8, 8));
        }
        StateManager::scroll_a_stateSaveFlag = false;
        CCBScenePowerUpMap::setSelectIndex(-1);
    }
    ~PowerUpMapMatSelectTest() override
    {
        StateManager::scroll_a_stateSaveFlag = false;
        CCBScenePowerUpMap::setSelectIndex(-1);
    }
    CCBScenePowerUpMatSelectMap* openMaterials()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBScenePowerUpMatSelectMap.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(0.5f);
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() > 0
                   ? dynamic_cast<CCBScenePowerUpMatSelectMap*>(
                         static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    static CCSpriteMonsterIcon* mapIcon(CCBScenePowerUpMatSelectMap* scene, int inventoryId)
    {
        CCBScenePartsPowerUpMatSelectMapList* grid = scene->getGrid();
        return grid->getThumbnailByTag(grid->getTagByInventoryId(inventoryId));
    }
    static std::vector<int> slots()
    {
        MapPowerUpCompositeData data = record();
        return std::vector<int>(data.materialInventoryIds, data.materialInventoryIds + 5);
    }
};

TEST_F(PowerUpMapMatSelectTest, FivePicksLeaveTheOthersWhiteAndASixthDoesNothing)
{
    MapPowerUpCompositeData chosen;
    chosen.baseInventoryId = 1;
    chosen.initialized = 1;
    CCBScenePowerUpMap::setCompositeData(chosen);
    CCBScenePowerUpMatSelectMap* scene = openMaterials();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGrid()->getListKind(), CCBScenePowerUpMatSelectMap::kListKind);
    for (int id : {13, 11, 15, 12, 16}) {
        ASSERT_NE(mapIcon(scene, id), nullptr) << id;
        scene->eventTouchEnd(mapIcon(scene, id), nullptr);
    }
    EXPECT_EQ(slots(), (std::vector<int>{13, 11, 15, 12, 16}));
    CCSpriteMonsterIcon* left = mapIcon(scene, 17);
    EXPECT_FALSE(left->isBlackLayerVisible());
    EXPECT_FALSE(mapIcon(scene, 13)->isBlackLayerVisible()) << "a pick is grey without the dark layer";
    scene->eventTouchEnd(left, nullptr);
    EXPECT_EQ(slots(), (std::vector<int>{13, 11, 15, 12, 16}));
    EXPECT_EQ(scene->getSelectedTags().size(), 5u);

    // A pick tapped again leaves; the later ones move up.
    scene->eventTouchEnd(mapIcon(scene, 11), nullptr);
    EXPECT_EQ(slots(), (std::vector<int>{13, 15, 12, 16, -1}));
}

TEST_F(PowerUpMapMatSelectTest, OneSlotModeFillsThatSlotAndTheFooterLeaveKeepsThePicks)
{
    MapPowerUpCompositeData chosen;
    chosen.baseInventoryId = 1;
    chosen.initialized = 1;
    chosen.materialInventoryIds[0] = 11;
    CCBScenePowerUpMap::setCompositeData(chosen);
    CCBScenePowerUpMap::setSelectIndex(2);
    CCBScenePowerUpMatSelectMap* scene = openMaterials();
    ASSERT_NE(scene, nullptr);
    scene->eventTouchEnd(mapIcon(scene, 14), nullptr);
    host.advance(0.5f);
    EXPECT_EQ(slots(), (std::vector<int>{11, -1, 14, -1, -1}));
    EXPECT_EQ(currentScene(), "CCBScenePowerUpMap.ccbi");

    CCBScenePowerUpMap::setSelectIndex(-1);
    scene = openMaterials();
    ASSERT_NE(scene, nullptr);
    scene->eventTouchEnd(mapIcon(scene, 12), nullptr);
    TutorialManager::sharedTutorialManager()->setFirstVentureStep(1);
    scene->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneQuest.ccbi");
    EXPECT_EQ(slots(), (std::vector<int>{11, 14, 12, -1, -1}));
    EXPECT_EQ(TutorialManager::sharedTutorialManager()->getFirstVentureStep(), 0);
}

} // namespace
} // namespace ccb_test
