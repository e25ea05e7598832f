// Counters and bars read from their scene files: the count-up number, the gauge bar and the
// scroll bar of a list.

#include <gtest/gtest.h>

#include "Classes/ccb/WidgetTest.h"
#include "ccb/obj/CCBCountNumObj.h"
#include "ccb/obj/CCBGaugeBarObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "engine/extensions/CCScrollView.h"

using namespace engine;

namespace ccb_test {
namespace {

class Ends : public CCBCountNumObjDelegate, public CCBGaugeBarObjDelegate {
public:
    void CCBCountUpNumObjCountUpEnd(CCBCountNumObj* counter) override { counts.push_back(counter->getNumber()); }
    void CCBGaugeBarObjCountUpEnd(CCBGaugeBarObj* gauge) override { gauges.push_back(gauge->getNPercent()); }
    std::vector<long long> counts;
    std::vector<float> gauges;
};

class WidgetCounterTest : public WidgetTest {
protected:
    Ends ends;
};

TEST_F(WidgetCounterTest, ACountReachesItsTargetOverTickedTimeAndEndsOnce)
{
    CCBCountNumObj* counter = readWidget<CCBCountNumObj>("CCBCountNumObj");
    ASSERT_NE(counter, nullptr);
    counter->setDelegate(&ends);
    counter->setActionNumber(1000);
    EXPECT_STREQ(counter->getString(), "1000");

    counter->setActionAddNumber(500, 0.3f);
    EXPECT_TRUE(counter->isCounting());
    host.advance(0.15f);
    EXPECT_GT(counter->getNumber(), 1000);
    EXPECT_LT(counter->getNumber(), 1500);
    EXPECT_TRUE(ends.counts.empty());
    host.advance(0.2f);
    EXPECT_EQ(counter->getNumber(), 1500);
    EXPECT_FALSE(counter->isCounting());
    host.advance(0.5f);
    EXPECT_EQ(ends.counts, std::vector<long long>{1500}) << "one notice per count";

    counter->setActionAddNumber(-1500, 0.1f);
    host.advance(0.2f);
    EXPECT_EQ(counter->getNumber(), 0) << "a negative amount counts down";

    counter->setActionAddNumber(0, 1.f);
    EXPECT_FALSE(counter->isCounting()) << "nothing to count ends at once";
    EXPECT_EQ(ends.counts.size(), 3u);

    counter->setFormatType(CCBCountNumObj::kFormatComma);
    counter->setActionNumber(1234567);
    EXPECT_STREQ(counter->getString(), "1,234,567");
    counter->setActionAddNumber(100, 1.f);
    counter->clear();
    EXPECT_STREQ(counter->getString(), "0");
    host.advance(1.2f);
    EXPECT_EQ(counter->getNumber(), 0) << "a cleared count does not go on";
    EXPECT_EQ(ends.counts.size(), 3u);
}

TEST_F(WidgetCounterTest, NumbersWithThousandsSeparators)
{
    const struct {
        long long n;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234, "-1,234"}, {1000000, "1,000,000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CCBCountNumObj::formatNumber(c.n, CCBCountNumObj::kFormatComma), c.text);
    }
    EXPECT_EQ(CCBCountNumObj::formatNumber(1000, CCBCountNumObj::kFormatPlain), "1000");
}

TEST_F(WidgetCounterTest, AGaugeMovesToItsRateAndReportsTheEnd)
{
    CCBGaugeBarObj* gauge = readWidget<CCBGaugeBarObj>(
        "CCBGaugeBarObj", [](SceneFileWriter& file) { file.root().set("preferedSize", SceneValue::size(136, 8)); });
    ASSERT_NE(gauge, nullptr);
    gauge->setDelegate(&ends);
    gauge->setMaxX(136);
    gauge->setActionPercent(50);
    EXPECT_FLOAT_EQ(gauge->getPreferredSize().width, 68);
    EXPECT_FLOAT_EQ(gauge->getPreferredSize().height, 8) << "the height it was given";
    EXPECT_TRUE(gauge->isVisible());

    gauge->setActionToPercent(100, 0.5f);
    host.advance(0.25f);
    EXPECT_GT(gauge->getNPercent(), 50);
    EXPECT_LT(gauge->getNPercent(), 100);
    host.advance(0.3f);
    EXPECT_FLOAT_EQ(gauge->getNPercent(), 100);
    EXPECT_FLOAT_EQ(gauge->getPreferredSize().width, 136);
    EXPECT_EQ(ends.gauges, std::vector<float>{100});

    gauge->setActionToPercent(100, 0.5f);
    EXPECT_EQ(ends.gauges.size(), 2u) << "an unchanged rate ends at once";

    gauge->setActionPercent(5, true);
    EXPECT_FALSE(gauge->isVisible()) << "narrower than 7 points";
    gauge->setHeight(4);
    EXPECT_FLOAT_EQ(gauge->getPreferredSize().height, 4);
    EXPECT_EQ(ends.gauges.size(), 2u);

    // A bar whose full width no one sets fills the width its file gives it.
    CCBGaugeBarObj* unset = readWidget<CCBGaugeBarObj>(
        "CCBGaugeBarObj", [](SceneFileWriter& file) { file.root().set("preferedSize", SceneValue::size(200, 6)); });
    ASSERT_NE(unset, nullptr);
    unset->setActionPercent(25);
    EXPECT_FLOAT_EQ(unset->getPreferredSize().width, 50);
    EXPECT_TRUE(unset->isVisible());
    unset->setActionPercent(100);
    EXPECT_FLOAT_EQ(unset->getPreferredSize().width, 200);
}

TEST_F(WidgetCounterTest, TheScrollBarFollowsItsListOnceSetUp)
{
    CCBScrollbarObj* bar = readWidget<CCBScrollbarObj>("CCBScrollbarObj");
    ASSERT_NE(bar, nullptr);
    CCNode* container = CCNode::create();
    container->setContentSize(CCSize(300, 800));
    CCScrollView* view = CCScrollView::create(CCSize(300, 200), container);
    view->setPosition(CCPoint(10, 50));
    scene->addChild(view);

    bar->scrollViewDidScroll(view);
    EXPECT_FALSE(bar->isInitialized()) << "fresh from its file the bar is not set up";
    EXPECT_EQ(bar->getKnob(), nullptr);

    view->setContentOffset(CCPoint(0, -600));  // the top of the list
    bar->init(view);
    ASSERT_TRUE(bar->isInitialized());
    EXPECT_FLOAT_EQ(bar->getTrack()->getContentSize().height, 200);
    EXPECT_FLOAT_EQ(bar->getKnob()->getContentSize().height, 50);
    EXPECT_FLOAT_EQ(bar->getPositionX(), 310 - CCBScrollbarObj::kBarWidth) << "at the view's right edge";
    EXPECT_FLOAT_EQ(bar->getPositionY(), 50);
    EXPECT_FLOAT_EQ(bar->getKnob()->getPositionY(), 150);
    const struct {
        float offset, knobY;
    } cases[] = {{-300, 75}, {0, 0}, {100, 0}, {-700, 150}};
    for (const auto& c : cases) {
        view->setContentOffset(CCPoint(0, c.offset));
        bar->scrollViewDidScroll(view);
        EXPECT_FLOAT_EQ(bar->getKnob()->getPositionY(), c.knobY) << c.offset;
    }

    container->setContentSize(CCSize(300, 100));
    view->setPosition(CCPoint(100, 0));
    bar->init(view);
    EXPECT_FLOAT_EQ(bar->getKnob()->getContentSize().height, 200) << "a short list fills the track";
    EXPECT_FLOAT_EQ(bar->getPositionX(), 320 - CCBScrollbarObj::kBarWidth) << "never beyond the window";

    CCBScrollbarObj* made = CCBScrollbarObj::createFromFileWithInit(view);
    EXPECT_TRUE(made->isInitialized());
}

} // namespace
} // namespace ccb_test
