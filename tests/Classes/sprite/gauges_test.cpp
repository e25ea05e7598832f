// Battle sprites: the HP and MP gauges with their bounds and timed redraw, the pointing
// finger's loop over its points, and the small icon of a monster that joined.

#include <functional>
#include <vector>

#include "Classes/sprite/SpriteTest.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/CCSpriteFellowIcon.h"
#include "sprite/CCSpriteGage.h"
#include "sprite/CCSpriteTargetFinger.h"
#include "sprite/RollCounter.h"

using namespace engine;

namespace sprite_test {
namespace {

using BattleSpriteTest = SpriteTest;

TEST_F(BattleSpriteTest, GaugesKeepTheirValueWithinBoundsAndRedrawDamageOverHalfASecond)
{
    CCScene* scene = runEmptyScene();
    CCSpriteGage* hp = CCSpriteGage::create();
    scene->addChild(hp);
    hp->initHP(200, false, false);
    EXPECT_EQ(hp->getCurrentPoint(), 200);
    EXPECT_FLOAT_EQ(hp->getShownRate(), 1.f);
    ASSERT_NE(hp->getDigits(), nullptr);
    EXPECT_STREQ(hp->getDigits()->getString(), "200");

    hp->damageHP(100);
    EXPECT_EQ(hp->getCurrentPoint(), 100) << "the value changes at once";
    EXPECT_STREQ(hp->getDigits()->getString(), "100");
    host.advance(0.25f);
    EXPECT_GT(hp->getShownRate(), 0.5f);
    EXPECT_LT(hp->getShownRate(), 1.f);
    host.advance(0.3f);
    EXPECT_FLOAT_EQ(hp->getShownRate(), 0.5f);

    const struct {
        const char* name;
        std::function<void(CCSpriteGage*)> change;
        int current;
    } cases[] = {
        {"damage beyond zero", [](CCSpriteGage* g) { g->damageHP(500); }, 0},
        {"recovery beyond the maximum", [](CCSpriteGage* g) { g->recoveryHP(999); }, 200},
        {"a negative value", [](CCSpriteGage* g) { g->fixHP(-5); }, 0},
        {"a new maximum and value", [](CCSpriteGage* g) { g->fixHP(300, 150); }, 150},
    };
    for (const auto& c : cases) {
        c.change(hp);
        EXPECT_EQ(hp->getCurrentPoint(), c.current) << c.name;
    }
    host.advance(0.6f);
    EXPECT_FLOAT_EQ(hp->getShownRate(), 0.5f);

    CCSpriteGage* rival = CCSpriteGage::create();
    rival->initHP(80, false, true);
    EXPECT_EQ(rival->getDigits(), nullptr) << "a rival's gauge has no digits";
    CCSpriteGage* mp = CCSpriteGage::create();
    mp->initMP(30);
    ASSERT_NE(mp->getDigits(), nullptr) << "the MP value in digits too";
    EXPECT_STREQ(mp->getDigits()->getString(), "30");
    mp->consumeMP(40);
    EXPECT_STREQ(mp->getDigits()->getString(), "0");
    EXPECT_EQ(mp->getCurrentPoint(), 0);
    mp->recoveryMP(50);
    EXPECT_EQ(mp->getCurrentPoint(), 30);
    mp->fixMP(12);
    EXPECT_FLOAT_EQ(mp->getShownRate(), 0.4f);
}

// One gauge a member, in columns 51 points apart (the battle's status strip; the party panels
// stand theirs 52 apart): the bars and the largest digits of neighbouring members stand apart.
TEST_F(BattleSpriteTest, NeighbouringMembersGaugesStandApart)
{
    CCScene* scene = runEmptyScene();
    std::vector<CCRect> bars, digits;
    for (int slot = 0; slot < 2; ++slot) {
        CCSpriteGage* hp = CCSpriteGage::create();
        hp->initHP(9999, false, false);
        hp->setPosition(CCPoint(28.f + 51.f * slot, 40.f));
        scene->addChild(hp);
        const CCSize& bar = hp->getContentSize();
        bars.push_back(CCRectApplyAffineTransform(CCRect(0, 0, bar.width, bar.height), hp->nodeToWorldTransform()));
        const CCSize& text = hp->getDigits()->getContentSize();
        digits.push_back(CCRectApplyAffineTransform(CCRect(0, 0, text.width, text.height),
                                                    hp->getDigits()->nodeToWorldTransform()));
    }
    EXPECT_LE(bars[0].getMaxX(), bars[1].getMinX()) << "the bars run into each other";
    EXPECT_LE(digits[0].getMaxX(), digits[1].getMinX()) << "the digits run into each other";
    EXPECT_GE(digits[1].getMinX(), bars[1].getMinX()) << "the digits leave their bar's column";
}

TEST_F(BattleSpriteTest, TheFingerLoopsOverItsPointsAndStopsWhenHidden)
{
    CCScene* scene = runEmptyScene();
    CCSpriteTargetFinger* finger = CCSpriteTargetFinger::create();
    scene->addChild(finger);
    finger->showFinger({CCPoint(10, 10), CCPoint(100, 10)});
    EXPECT_TRUE(finger->isVisible());
    EXPECT_EQ(finger->getPosition(), CCPoint(10, 10));
    const float leg = CCSpriteTargetFinger::kFadeSeconds + CCSpriteTargetFinger::kWaitSeconds +
                      CCSpriteTargetFinger::kMoveSeconds;
    host.advance(leg + 0.02f);
    EXPECT_NEAR(finger->getPositionX(), 100, 0.5f);
    host.advance(leg);
    EXPECT_NEAR(finger->getPositionX(), 10, 0.5f) << "and back to the first";

    finger->hideFinger();
    EXPECT_FALSE(finger->isVisible());
    EXPECT_EQ(finger->numberOfRunningActions(), 0u);
    finger->showFinger({CCPoint(50, 60)});
    EXPECT_EQ(finger->getPosition(), CCPoint(50, 60)) << "a single point: it stands there";
    EXPECT_EQ(finger->numberOfRunningActions(), 0u);
    finger->show(CCPoint(5, 6));
    EXPECT_EQ(finger->getPosition(), CCPoint(5, 6));
}

TEST_F(BattleSpriteTest, AFellowIconStacksBasePictureAndFrame)
{
    picture(CCSpriteFellowIcon::kBase, 32, 32);
    picture(CCSpriteFellowIcon::kFrame, 32, 32);
    picture("images/icon/monster/MS_100000001_S.png", 28, 28);
    CCSpriteFellowIcon* icon = CCSpriteFellowIcon::create();
    EXPECT_FALSE(icon->initialize("images/icon/monster/MS_999999999_S.png"));
    ASSERT_TRUE(icon->initialize("images/icon/monster/MS_100000001_S.png"));
    EXPECT_EQ(icon->getContentSize(), CCSize(32, 32));
    CCNode* monster = icon->getChildByTag(CCSpriteFellowIcon::kPictureTag);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->getZOrder(), 1);
    EXPECT_EQ(monster->getPosition(), CCPoint(16, 16));
    EXPECT_EQ(icon->getChildrenCount(), 2u);
    ASSERT_NE(icon->getChildByTag(CCSpriteFellowIcon::kFrameTag), nullptr);
    EXPECT_EQ(icon->getChildByTag(CCSpriteFellowIcon::kFrameTag)->getZOrder(), 2);
    EXPECT_EQ(fileOf(icon), CCSpriteFellowIcon::kBase);
    ASSERT_TRUE(icon->initialize("images/icon/monster/MS_100000001_S.png"));
    EXPECT_EQ(icon->getChildrenCount(), 2u) << "initialised again: rebuilt, not stacked";
}

TEST_F(BattleSpriteTest, TheRollCounterLaysItsDigitsOutRightAlignedAndRollsToANewValue)
{
    CCScene* scene = runEmptyScene();
    CCLayer* layer = CCLayer::create();
    scene->addChild(layer);
    {
        RollCounter counter;
        counter.initRollCounter(layer, 1234, 100, 50);
        ASSERT_EQ(counter.getLabels().size(), 7u);
        EXPECT_EQ(counter.shownText(), "1234");
        EXPECT_FLOAT_EQ(counter.getLabels().back()->getPositionX(), 100) << "the units digit at the point";
        EXPECT_FLOAT_EQ(counter.getLabels().front()->getPositionX(), 100 - 6 * 8);
        EXPECT_EQ(counter.getLabels().back()->getZOrder(), RollCounter::kZOrder);

        counter.updateLabel(20000);
        host.advance(0.1f);
        EXPECT_GT(counter.getValue(), 1234);
        EXPECT_LT(counter.getValue(), 20000);
        host.advance(3.f);
        EXPECT_EQ(counter.shownText(), "20000");
        counter.updateLabel(123456789);
        EXPECT_EQ(counter.getTargetValue(), RollCounter::kMaxValue) << "seven digits at most";

        counter.initRollCounter(layer, 5, 0, 0);
        EXPECT_EQ(layer->getChildrenCount(), 7u) << "a second set-up replaces the labels";
        EXPECT_EQ(counter.shownText(), "5");
    }
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "the counter takes its labels away";
}

} // namespace
} // namespace sprite_test
