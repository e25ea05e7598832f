// The gacha machine read from its stage file: banner, arrow and prize flights; a pull of the
// trigger while its touch is on, the end of its action told to the delegate once, and the
// timeline manager the scene reaches before entry.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBGachaObj.h"
#include "data/GachaResultData.h"
#include "engine/sprites/CCSprite.h"
#include "support/TestImages.h"

using namespace engine;

namespace ccb_test {
namespace {

class Ends : public CCBGachaObjDelegate {
public:
    void actionEnd(CCBGachaObj* gacha) override { ended.push_back(gacha); }
    std::vector<CCBGachaObj*> ended;
};

// The scene hands its touches to the machine unchanged.
class Forwarder : public CCLayer {
public:
    explicit Forwarder(CCBGachaObj* target) : m_target(target) {}
    void ccTouchesBegan(CCSet* t, CCEvent* e) override { m_target->ccTouchesBegan(t, e); }
    void ccTouchesMoved(CCSet* t, CCEvent* e) override { m_target->ccTouchesMoved(t, e); }
    void ccTouchesEnded(CCSet* t, CCEvent* e) override { m_target->ccTouchesEnded(t, e); }

private:
    CCBGachaObj* m_target;
};

class GachaTest : public WidgetTest {
protected:
    ~GachaTest() override { GachaResultData::initGachaState(-1, 0, 0); }
    // The stage file, with or without the action timeline, read and placed at (160, 240).
    CCBGachaObj* readStage(bool withAction)
    {
        SceneFileWriter file("CCBGachaObj");
        if (withAction) {
            file.addSequence(CCBGachaObj::kActionTimeline, 0.8f);
        }
        file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbNobori"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbArrow"));
        file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccbSoulNode"));
        std::vector<unsigned char> bytes = file.bytes();
        res.write("interface/scene/CCBRareGacha01.ccbi", std::string(bytes.begin(), bytes.end()));
        auto* stage = dynamic_cast<CCBGachaObj*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/scene/CCBRareGacha01.ccbi"));
        if (stage) {
            stage->setPosition(CCPoint(160, 240));
            stage->setDelegate(&ends);
            scene->addChild(stage);
        }
        return stage;
    }
    // A touch layer over the scene that hands its touches to the machine.
    void forwardTouches(CCBGachaObj* stage)
    {
        Forwarder* input = new Forwarder(stage);
        input->init();
        input->autorelease();
        input->setTouchEnabled(true);
        scene->addChild(input);
    }
    void drag(float fromY, float toY)
    {
        TouchInput::began(1, CCPoint(160, fromY));
        TouchInput::moved(1, CCPoint(160, (fromY + toY) / 2));
        TouchInput::ended(1, CCPoint(160, toY));
    }
    Ends ends;
};

TEST_F(GachaTest, TheMachineBuildsItsBannerArrowAndOneFlightPerPrize)
{
    res.write("images/gacha/gacha_nobori_01.png", testing_support::pngBytes(30, 90));
    res.write(CCBGachaObj::kArrowPicture, testing_support::pngBytes(20, 30));
    CCBGachaObj* stage = readStage(true);
    ASSERT_NE(stage, nullptr);
    GachaResultData::initGachaState(1, 3, 1);
    stage->setStageNo(1);
    stage->makeJumpSoul();
    stage->makeJumpSoul();
    EXPECT_EQ(stage->getJumpSouls().size(), 3u) << "made again, not added to";
    for (CCNode* soul : stage->getJumpSouls()) {
        EXPECT_FALSE(soul->isVisible());
    }
    stage->setArrow();
    ASSERT_NE(stage->getArrow(), nullptr);
    EXPECT_TRUE(stage->getArrow()->isVisible());
    EXPECT_EQ(stage->getArrow()->numberOfRunningActions(), 1u);
    EXPECT_TRUE(stage->setNoboriFromButtonType(1));
    EXPECT_FALSE(stage->setNoboriFromButtonType(7)) << "no picture for that kind";
    stage->setTouchEnable(false);
    EXPECT_FALSE(stage->getArrow()->isVisible());
    EXPECT_EQ(stage->getStageNo(), 1);
}

TEST_F(GachaTest, APullWhileTheTouchIsOnRunsTheActionAndTellsItsEndOnce)
{
    CCBGachaObj* stage = readStage(true);
    ASSERT_NE(stage, nullptr);
    stage->makeJumpSoul();
    forwardTouches(stage);

    stage->setTouchEnable(false);
    drag(300, 200);
    EXPECT_FALSE(stage->isActing()) << "touch off: nothing";
    stage->setTouchEnable(true);
    drag(300, 280);
    EXPECT_FALSE(stage->isActing()) << "a short drag does not pull";
    drag(300, 260);
    ASSERT_TRUE(stage->isActing());
    EXPECT_FALSE(stage->isTouchEnable());
    EXPECT_TRUE(stage->getJumpSouls()[0]->isVisible());
    drag(300, 100);
    host.advance(0.5f);
    EXPECT_TRUE(ends.ended.empty()) << "told when its action ends";
    host.advance(0.5f);
    EXPECT_EQ(ends.ended, std::vector<CCBGachaObj*>{stage});
    host.advance(2.f);
    EXPECT_EQ(ends.ended.size(), 1u);
}

TEST_F(GachaTest, WithoutAnActionTimelineTheEndFollowsTheFlightsAndTheManagerIsReachableBeforeEntry)
{
    SceneFileWriter intro("CCBGachaObj");
    intro.addSequence("SceneIntoro", 0.5f);
    std::vector<unsigned char> bytes = intro.bytes();
    res.write("interface/scene/CCBRareGachaIntro.ccbi", std::string(bytes.begin(), bytes.end()));
    auto* made = dynamic_cast<CCBGachaObj*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile("interface/scene/CCBRareGachaIntro.ccbi"));
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->getTimelineManager(), nullptr);
    EXPECT_TRUE(made->getTimelineManager()->hasSequenceNamed("SceneIntoro"));

    CCBGachaObj* stage = readStage(false);
    ASSERT_NE(stage, nullptr);
    forwardTouches(stage);
    drag(300, 200);
    ASSERT_TRUE(stage->isActing());
    host.advance(CCBGachaObj::kFlightSeconds - 0.1f);
    EXPECT_TRUE(ends.ended.empty());
    host.advance(0.2f);
    EXPECT_EQ(ends.ended.size(), 1u);
}

} // namespace
} // namespace ccb_test
