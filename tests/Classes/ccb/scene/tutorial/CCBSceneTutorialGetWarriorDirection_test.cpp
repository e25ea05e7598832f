// The tutorial draw direction and new-card scenes from the sample pack: the stage freed by the
// intro's end, the stage's end leading to the new card, and "next" skipping the stage before
// it leads to the tutorial draw result.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/ShopFamilyTest.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGachaDirection.h"
#include "ccb/scene/tutorial/CCBSceneTutorialGetWarriorDirection.h"
#include "data/GachaResultData.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

using namespace engine;

namespace ccb_test {
namespace {

class TutorialDrawDirectionTest : public ShopFamilyTest {
protected:
    TutorialDrawDirectionTest()
    {
        CCFileUtils::sharedFileUtils()->setSearchPaths({res.path(), testing_support::packDir() + "/Published-iOS-EN/"});
        writeScene("CCBSceneTutorialGachaRareResult.ccbi");
        loadMaster(R"({"gacha": {"coin_gacha_odds_data": {"15": {"card_name": "Lagoon Map"}}}})");
        GachaResultData::initGachaState(9, 1, 1);
        GachaMapData map;
        map.serialid = 15;
        GachaResultData::mapDataList.push_back(map);
    }
    ~TutorialDrawDirectionTest() override { GachaResultData::initGachaState(-1, 0, 0); }
};

TEST_F(TutorialDrawDirectionTest, TheStageAnswersOnlyAfterTheIntroAndItsEndOpensTheNewCard)
{
    auto* scene = show<CCBSceneTutorialGachaDirection>("CCBSceneTutorialGachaDirection.ccbi", "SceneIn", 0.1f);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getStage(), nullptr);
    ASSERT_NE(scene->getIntro(), nullptr);
    EXPECT_EQ(scene->getStage()->getStageNo(), 1);
    EXPECT_EQ(scene->getStage()->getPosition(), CCPoint(160.f, 240.f));
    host.drag(CCPoint(160, 300), CCPoint(160, 200));
    EXPECT_FALSE(scene->getStage()->isActing()) << "a pull during the intro does nothing";
    host.advance(1.f);
    EXPECT_FALSE(scene->getIntro()->isVisible());
    EXPECT_TRUE(scene->getStage()->isTouchEnable());
    host.drag(CCPoint(160, 300), CCPoint(160, 200));
    EXPECT_TRUE(scene->getStage()->isActing());
    host.advance(2.f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGetWarriorDirection.ccbi");
    auto* card = running<CCBSceneTutorialGetWarriorDirection>();
    ASSERT_NE(card, nullptr);
    EXPECT_STREQ(card->getCharacterName()->getString(), "Lagoon Map");
}

TEST_F(TutorialDrawDirectionTest, NextSkipsTheStageAndLeadsOnOnlyAfterTheIdleTimelineEnds)
{
    auto* card = show<CCBSceneTutorialGetWarriorDirection>("CCBSceneTutorialGetWarriorDirection.ccbi", "SceneIn", 0.1f);
    ASSERT_NE(card, nullptr);
    card->pressedNext();
    card->pressedNext();  // before "SceneCharaStageIdle" has completed
    EXPECT_TRUE(card->isCharaStageReached());
    EXPECT_FALSE(card->isLeaving());
    EXPECT_FALSE(card->getSoulNodeBase()->isVisible());
    EXPECT_EQ(card->getRarityNode()->getChildrenCount(), 1u);
    host.advance(0.6f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGetWarriorDirection.ccbi");
    card->pressedNext();
    EXPECT_TRUE(card->isLeaving());
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialGachaRareResult.ccbi");
}

TEST_F(TutorialDrawDirectionTest, TheStageTimelineEndAddsTheRarityObjectOnce)
{
    auto* card = show<CCBSceneTutorialGetWarriorDirection>("CCBSceneTutorialGetWarriorDirection.ccbi", "SceneIn", 2.5f);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isCharaStageReached());
    EXPECT_EQ(card->getRarityNode()->getChildrenCount(), 1u);
    card->pressedNext();
    EXPECT_TRUE(card->isLeaving()) << "the idle timeline has completed";
    EXPECT_EQ(card->getRarityNode()->getChildrenCount(), 1u);
}

} // namespace
} // namespace ccb_test
