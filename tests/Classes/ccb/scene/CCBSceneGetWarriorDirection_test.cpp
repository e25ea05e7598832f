// The obtained-monster presentation: Next skips the stage animation before it leaves, the
// rarity object comes once and by its two-digit number, the status road, and the exact keys
// of the status parameter the class builds for result scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/scene/CCBSceneGetWarriorDirection.h"
#include "data/GachaResultData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCLayer.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

class GetWarriorDirectionTest : public ShopFamilyTest {
protected:
    GetWarriorDirectionTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        loadMaster(R"({"gacha": {"coin_gacha_odds_data": {"31": {"card_name": "Blue Drake"}}}})");
        GachaResultData::initGachaState(1, 1, 0);
        GachaMapData map;
        map.serialid = 31;
        GachaResultData::mapDataList.push_back(map);
        for (const char* next : {"CCBSceneGachaRareResult", "CCBSceneStatus"}) {
            writeScene(std::string(next) + ".ccbi");
        }
    }
    ~GetWarriorDirectionTest() override { GachaResultData::initGachaState(-1, 0, 0); }
    CCBSceneGetWarriorDirection* open(CCObject* parameter = nullptr)
    {
        return show<CCBSceneGetWarriorDirection>("CCBSceneGetWarriorDirection.ccbi", "SceneIn", 0.1f, parameter);
    }
};

TEST_F(GetWarriorDirectionTest, TwoQuickNextsSkipToIdleAndLeaveOnlyAfterIdleEnds)
{
    CCBSceneGetWarriorDirection* scene = open();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(std::string(scene->getCharacterName()->getString()), "Blue Drake");
    host.advance(0.3f);  // into the stage animation
    EXPECT_FALSE(scene->isCharaStageReached());
    scene->pressedNext();
    scene->pressedNext();
    EXPECT_TRUE(scene->isCharaStageReached());
    EXPECT_FALSE(scene->getSoulNode()->isVisible());
    EXPECT_EQ(scene->getRarityNode()->getChildrenCount(), 1u);
    EXPECT_FALSE(scene->isLeaving()) << "the idle pose has not ended yet";
    host.advance(0.6f);
    scene->pressedNext();
    EXPECT_TRUE(scene->isLeaving());
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneGachaRareResult.ccbi");
}

TEST_F(GetWarriorDirectionTest, TheRarityObjectIsAddedOnceAndNumberedWithTwoDigits)
{
    SceneFileWriter marked("CCLayerColor");
    writeFile("interface/obj/CCBWarriorRarity00.ccbi", marked);
    CCBSceneGetWarriorDirection* scene = open();
    ASSERT_NE(scene, nullptr);
    host.advance(2.f);  // the stage animation ends and loads it
    EXPECT_TRUE(scene->isCharaStageReached());
    scene->setRarityObj();
    ASSERT_EQ(scene->getRarityNode()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<CCLayerColor*>(scene->getRarityNode()->getChildren()->objectAtIndex(0)), nullptr)
        << "rarity 0 reads CCBWarriorRarity00";
}

TEST_F(GetWarriorDirectionTest, ATopRarityJingleHoldsTheMusicFactorThreeSecondsOnce)
{
    CCBSceneGetWarriorDirection* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->setRarity(4);
    scene->setPlayJingle();
    EXPECT_FLOAT_EQ(scene->getVolumeFactor(), 0.f);
    host.advance(2.f);
    scene->setPlayJingle();  // played already: the wait is not started again
    EXPECT_FLOAT_EQ(scene->getVolumeFactor(), 0.f);
    host.advance(1.2f);
    EXPECT_FLOAT_EQ(scene->getVolumeFactor(), 1.f) << "the option's full volume, 100";
}

TEST_F(GetWarriorDirectionTest, TheFactoryHasExactlyItsFourKeys)
{
    CCDictionary* parameter = CCBSceneGetWarriorDirection::createParameterFromInventoryId(
        812, "CCBSceneGachaRareWarrior.ccbi", "SceneFromStatus", true);
    std::vector<std::string> keys = parameter->keys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"backScene", "inventoryId", "sceneStatusPush", "timeline"}));
    EXPECT_EQ(parameter->stringForKey("timeline"), "SceneFromStatus");
    EXPECT_EQ(parameter->stringForKey("backScene"), "CCBSceneGachaRareWarrior.ccbi");
    ASSERT_NE(dynamic_cast<CCInteger*>(parameter->objectForKey("inventoryId")), nullptr);
    EXPECT_EQ(parameter->intForKey("inventoryId"), 812);
    ASSERT_NE(dynamic_cast<CCBool*>(parameter->objectForKey("sceneStatusPush")), nullptr);
    EXPECT_TRUE(parameter->boolForKey("sceneStatusPush"));
}

TEST_F(GetWarriorDirectionTest, TheStatusRoadCarriesTheInventoryIdAndPushesWhenAsked)
{
    for (bool push : {false, true}) {
        CCDictionary* given = CCBSceneGetWarriorDirection::createParameterFromInventoryId(
            812, "CCBSceneGachaRareWarrior.ccbi", "SceneFromStatus", true);
        CCBSceneGetWarriorDirection* scene = open(given);
        ASSERT_NE(scene, nullptr);
        scene->setPushScene(push);
        scene->gotoStataus();
        auto* next = dynamic_cast<CCDictionary*>(scene->getNextParameter());
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->intForKey("inventoryId"), 812);
        EXPECT_EQ(next->stringForKey("backScene"), "CCBSceneGachaRareWarrior.ccbi");
        EXPECT_EQ(next->stringForKey("timeline"), "SceneFromStatus");
        EXPECT_TRUE(next->boolForKey("sceneClose"));
        EXPECT_EQ(next->objectForKey("scenePop") != nullptr, push);
        EXPECT_FALSE(next->boolForKey("stopSe"));
        host.advance(0.5f);
        EXPECT_EQ(currentScene(), "CCBSceneStatus.ccbi") << push;
        EXPECT_EQ(host.director()->getSceneStackCount(), push ? 2u : 1u);
    }
}

} // namespace
} // namespace ccb_test
