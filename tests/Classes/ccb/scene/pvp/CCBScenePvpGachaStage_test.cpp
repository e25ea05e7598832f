// The prize box draw stage: capsule colours, the single prize's pictures, the handle pulled
// and springing back, the second half by the number of prizes, the reveal after one prize
// and the touch that skips to the result.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpGachaTest.h"
#include "ccb/scene/pvp/CCBScenePvpGachaStage.h"
#include "engine/core/CCTouchInput.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"

namespace ccb_test {
namespace {

using namespace engine;

class PvpGachaStageTest : public PvpGachaTest {
protected:
    PvpGachaStageTest()
    {
        writeSceneFile("interface/scene/pvp/CCBScenePvpGachaStage.ccbi", "CCBScenePvpGachaStage",
                       [](SceneFileWriter& file) {
                           file.addSequence("intro", 0.5f);
                           file.addSequence("idle", 100.f);
                           file.chain("intro", "idle").autoplay("intro");
                           for (int n = 1; n <= 10; ++n) {
                               file.addSequence("second_half_" + std::string(n < 10 ? "0" : "") + std::to_string(n), 1.f);
                           }
                           for (const char* reveal : {"result_s", "result_1", "result_2", "result_3", "result_4",
                                                      "result_5", "result_6"}) {
                               file.addSequence(reveal, 0.5f);
                           }
                           file.callback("intro", 0.1f, "playse_gara", kSceneTargetDocumentRoot);
                           auto member = [](const char* cls, const char* name) {
                               return SceneNode(cls).member(kSceneTargetDocumentRoot, name);
                           };
                           file.root().add(member("CCNode", "_ccbFingerNode"));
                           file.root().add(member("CCNode", "_ccbArrowNode"));
                           SceneNode balls = member("CCNode", "_ccbBallNode");
                           for (int i = 1; i <= 10; ++i) {
                               balls.add(SceneNode("CCNode")
                                             .set("tag", SceneValue::integer(i))
                                             .add(SceneNode("CCSprite").set("tag", SceneValue::integer(100))));
                           }
                           file.root().add(balls);
                           SceneNode handle = member("CCNode", "_ccbHandleNode");
                           for (int i = 1; i <= 8; ++i) {
                               handle.add(SceneNode("CCSprite").set("tag", SceneValue::integer(i)));
                           }
                           file.root().add(handle);
                           file.root().add(member("CCSprite", "m_ccbMonster"));
                           file.root().add(member("CCSprite", "m_ccbMap"));
                           file.root().add(member("CCSprite", "m_ccbCircleWhite"));
                       });
        writeScene("pvp/CCBScenePvpGachaResult.ccbi");
        for (const char* picture : {"pvpGacha_ball_m_01_rainbow", "pvpGacha_ball_m_01_gold", "pvpGacha_ball_m_01_white",
                                    "magicmap_1", "icon_open_900504"}) {
            res.write(std::string("images/layout/") + picture + ".png", testing_support::pngBytes(8, 8));
        }
        res.write("images/layout/magicmap_monster/magicmap_monster_77.png", testing_support::pngBytes(8, 8));
        loadMaster(R"({"scenario": {"extra_data": {"501": {"name": "Deep Map", "rarity": 7, "monster_id": 77}}}})");
    }
    CCBScenePvpGachaStage* openStage()
    {
        CCBScenePvpGachaStage* stage = open<CCBScenePvpGachaStage>("pvp/CCBScenePvpGachaStage.ccbi");
        host.advance(0.6f);  // the intro
        return stage;
    }
    // Which handle frame shows: 1 to 8, 0 for none or several.
    static int shownFrame(CCBScenePvpGachaStage* stage)
    {
        int shown = 0;
        for (int i = 1; i <= 8; ++i) {
            if (stage->getHandleNode()->getChildByTag(i)->isVisible()) {
                shown = shown ? -1 : i;
            }
        }
        return shown < 0 ? 0 : shown;
    }
    static std::string pictureOf(CCNode* node)
    {
        auto* sprite = dynamic_cast<CCSprite*>(node);
        if (!sprite || !sprite->getTexture()) {
            return "";
        }
        // The texture knows its file by its full path.
        const std::string path = sprite->getTexture()->getPath();
        const size_t at = path.find("images/");
        return at == std::string::npos ? path : path.substr(at);
    }
    void pull(float points)
    {
        TouchInput::began(1, CCPoint(160.f, 300.f));
        host.tick();
        TouchInput::moved(1, CCPoint(160.f, 300.f - points));
        host.tick();
        TouchInput::ended(1, CCPoint(160.f, 300.f - points));
        host.tick();
    }
    void touch()
    {
        TouchInput::began(2, CCPoint(100.f, 100.f));
        TouchInput::ended(2, CCPoint(100.f, 100.f));
        host.tick();
    }
};

TEST_F(PvpGachaStageTest, APullShortOfTheEndSpringsBackOneStepEvery30ms)
{
    setDrawn({{1, 0}, {2, 3}});
    CCBScenePvpGachaStage* stage = openStage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getHandleState(), 1);
    EXPECT_EQ(shownFrame(stage), 1);
    pull(139.f);
    EXPECT_EQ(stage->getHandleState(), 1) << "no draw";
    EXPECT_EQ(stage->getHandleStep(), 6);
    EXPECT_EQ(shownFrame(stage), 7);
    std::vector<int> frames;
    for (int i = 0; i < 8 && stage->getHandleStep() > 0; ++i) {
        host.advance(0.031f);
        frames.push_back(shownFrame(stage));
    }
    EXPECT_EQ(frames, (std::vector<int>{6, 5, 4, 3, 2, 1})) << "six steps of 0.03 s";
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaStage.ccbi");
}

TEST_F(PvpGachaStageTest, AFullPullPlaysTheSecondHalfOfTheNumberOfPrizes)
{
    std::vector<DrawnPrize> ten(10, DrawnPrize{1, 6});
    ten[0].order = 0;
    setDrawn(ten);
    CCBScenePvpGachaStage* stage = openStage();
    EXPECT_EQ(pictureOf(stage->getBallNode()->getChildByTag(1)->getChildByTag(100)),
              "images/layout/pvpGacha_ball_m_01_rainbow.png");
    EXPECT_EQ(pictureOf(stage->getBallNode()->getChildByTag(2)->getChildByTag(100)),
              "images/layout/pvpGacha_ball_m_01_white.png");
    sounds.clear();
    pull(140.f);
    EXPECT_EQ(stage->getHandleState(), 2);
    EXPECT_STREQ(stage->getAnimationManager()->getRunningSequenceName(), "second_half_10");
    host.advance(1.1f);
    EXPECT_EQ(count("se_00001"), 1);
    EXPECT_EQ(count("se_00126"), 1);
    EXPECT_EQ(count("se_00127"), 1);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaResult.ccbi") << "no reveal after several prizes";
}

TEST_F(PvpGachaStageTest, OnePrizeIsRevealedByItsClassAfterTheSecondHalf)
{
    setDrawn({{7, 0, 501}});
    CCBScenePvpGachaStage* stage = openStage();
    EXPECT_EQ(pictureOf(stage->getMapSprite()), "images/layout/magicmap_1.png");
    EXPECT_EQ(pictureOf(stage->getMonsterSprite()), "images/layout/magicmap_monster/magicmap_monster_77.png");
    EXPECT_TRUE(stage->getMapSprite()->isVisible());
    EXPECT_TRUE(stage->getMonsterSprite()->isVisible());
    EXPECT_TRUE(stage->getHalo()->isVisible());
    pull(200.f);
    EXPECT_STREQ(stage->getAnimationManager()->getRunningSequenceName(), "second_half_01");
    host.advance(1.05f);
    EXPECT_STREQ(stage->getAnimationManager()->getRunningSequenceName(), "result_s");
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaStage.ccbi");
    host.advance(0.6f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaResult.ccbi");
}

TEST_F(PvpGachaStageTest, ASingleGoldPrizeShowsItsPictureWithoutMonsterOrHalo)
{
    setDrawn({{1, 2}});
    CCBScenePvpGachaStage* stage = openStage();
    EXPECT_EQ(pictureOf(stage->getMapSprite()), "images/layout/icon_open_900504.png");
    EXPECT_TRUE(stage->getMapSprite()->isVisible());
    EXPECT_FALSE(stage->getMonsterSprite()->isVisible());
    EXPECT_FALSE(stage->getHalo()->isVisible());
}

TEST_F(PvpGachaStageTest, ATouchDuringTheSecondHalfSkipsOnce)
{
    setDrawn({{1, 0}, {2, 1}, {3, 2}});
    openStage();
    pull(150.f);
    const size_t before = CCBSceneManager::sharedCCBSceneManager()->getHistory().size();
    touch();
    touch();
    host.advance(0.1f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaResult.ccbi");
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getHistory().size(), before + 1) << "one scene change, not two";
}

TEST_F(PvpGachaStageTest, ADrawWithoutPrizesRevealsNothingAndOpensTheResult)
{
    setDrawn({});
    CCBScenePvpGachaStage* stage = openStage();
    pull(150.f);
    EXPECT_STREQ(stage->getAnimationManager()->getRunningSequenceName(), "second_half_01");
    host.advance(1.05f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpGachaResult.ccbi");
}

} // namespace
} // namespace ccb_test
