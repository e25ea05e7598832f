#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/extensions/CCControlButton.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"
#include "support/TestHost.h"
#include "support/TestPress.h"

using namespace engine;
using testing_support::TestHost;

namespace {

// Records the delegate's events, folding runs of scrollViewDidScroll into one entry.
struct EventLog : CCScrollViewDelegate {
    void add(const std::string& e)
    {
        if (e == "scroll" && !events.empty() && events.back() == "scroll") return;
        events.push_back(e);
    }
    void scrollViewDidScroll(CCScrollView* v) override
    {
        add("scroll");
        offsets.push_back(v->getContentOffset().y);
    }
    void scrollViewDidZoom(CCScrollView*) override { add("zoom"); }
    void scrollViewDidStartScroll(CCScrollView*) override { add("start"); }
    void scrollViewDidStopScroll(CCScrollView*) override { add("stop"); }
    void scrollViewDidTouchBegan(CCScrollView*) override { add("touchBegan"); }
    void scrollViewDidTouchMode(CCScrollView*) override { add("touchMode"); }
    void scrollViewDidTouchEnded(CCScrollView*) override { add("touchEnded"); }
    void scrollViewSetContentOffAnimated(CCScrollView*) override { add("offsetAnimated"); }
    std::vector<std::string> events;
    std::vector<float> offsets;  // y after each scroll
};

// A vertical list: view 320 x 200 at (0, 100), content 320 x 1000, shown from the top.
struct ListFixture : ::testing::Test {
    void SetUp() override
    {
        CCScene* scene = CCScene::create();
        view = CCScrollView::create(CCSize(320, 200));
        view->setPosition(CCPoint(0, 100));
        view->setDirection(kCCScrollViewDirectionVertical);
        view->setTouchPriority(1);
        view->setContentSize(CCSize(320, 1000));
        view->setDelegate(&log);
        scene->addChild(view);
        host.runScene(scene);
        view->setContentOffset(top());
        log.events.clear();
    }
    CCPoint top() const { return CCPoint(view->maxContainerOffset().x, view->minContainerOffset().y); }
    float y() const { return view->getContentOffset().y; }
    // Ticks until the view stops scrolling; returns the ticks taken (capped).
    int settle(int cap = 2000)
    {
        int n = 0;
        while (view->isScrolling() && n < cap) {
            host.tick();
            ++n;
        }
        return n;
    }

    TestHost host;
    CCScrollView* view = nullptr;
    EventLog log;
};

} // namespace

TEST_F(ListFixture, OffsetsSizesAndChildren)
{
    EXPECT_EQ(view->minContainerOffset(), CCPoint(0, -800));
    EXPECT_EQ(view->maxContainerOffset(), CCPoint(0, 0));
    EXPECT_EQ(view->getContentSize(), CCSize(320, 1000)) << "the content size is the container's";
    EXPECT_EQ(view->CCNode::getContentSize(), CCSize(320, 200)) << "the node's own size is the view";
    EXPECT_EQ(view->getViewRect(), CCRect(0, 100, 320, 200));

    CCNode* row = CCNode::create();
    row->setContentSize(CCSize(320, 50));
    row->setPosition(CCPoint(0, 950));
    view->addChild(row);
    EXPECT_EQ(row->getParent(), view->getContainer()) << "children go into the container";
    EXPECT_EQ(row->getAnchorPoint(), CCPoint(0, 0));
    EXPECT_TRUE(view->isNodeVisible(row));
    view->setContentOffset(CCPoint(0, 0));
    EXPECT_FALSE(view->isNodeVisible(row));

    view->setBounceable(false);
    view->setContentOffset(CCPoint(0, 100));
    EXPECT_EQ(view->getContentOffset(), CCPoint(0, 0)) << "without bouncing the offset stays within the ends";
}

TEST_F(ListFixture, DragMovesTheContentAndTheScrollingFlagCoversOnlyTheGlide)
{
    TouchInput::began(1, CCPoint(160, 150));
    EXPECT_TRUE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    for (int i = 1; i <= 4; ++i) {
        TouchInput::moved(1, CCPoint(160, 150 + 10.f * i));
    }
    EXPECT_NEAR(y(), -760, 1e-3) << "the content follows the finger";
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_FALSE(view->isScrolling()) << "a drag in progress is not scrolling";
    TouchInput::ended(1, CCPoint(160, 190));
    EXPECT_FALSE(view->isDragging());
    EXPECT_TRUE(view->isScrolling()) << "true from the end of a drag that moved the content";

    float before = y();
    int ticks = settle();
    EXPECT_LT(ticks, 2000) << "the glide ends in a finite number of ticks";
    EXPECT_GT(ticks, 1);
    EXPECT_GT(y(), before) << "the glide carries on in the drag's direction";
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(log.events, (std::vector<std::string>{"touchBegan", "touchMode", "scroll", "touchEnded", "start",
                                                    "scroll", "stop"}));
}

TEST_F(ListFixture, TheGlideIsDeterministicAndFollowsTheTuning)
{
    view->setDeaccelRate(0.7f);
    view->setDeaccelDist(12.5f);
    view->setDeaccelBounds(40.f);
    view->setDeaccelMaxStep(100.f);
    EXPECT_FLOAT_EQ(view->getDeaccelRate(), 0.7f);
    EXPECT_FLOAT_EQ(view->getDeaccelDist(), 12.5f);
    EXPECT_FLOAT_EQ(view->getDeaccelBounds(), 40.f);
    EXPECT_FLOAT_EQ(view->getDeaccelMaxStep(), 100.f);

    auto flick = [&] {
        view->setContentOffset(CCPoint(0, -600));
        host.drag(CCPoint(160, 150), CCPoint(160, 230), 2);  // last step 40 points
        settle();
        return y();
    };
    float first = flick();
    EXPECT_FLOAT_EQ(flick(), first) << "the same flick glides to the same place";
    // Steps 40, 28, 19.6 and 13.72, then the step (9.6) is under the stop distance.
    EXPECT_NEAR(first, -600 + 80 + 40 + 28 + 19.6 + 13.72, 1e-2);

    view->setDeaccelRate(0.9f);
    EXPECT_GT(flick(), first) << "a higher rate glides further";
}

TEST_F(ListFixture, PastAnEndTheGlideStopsAtItsBoundAndBouncesBack)
{
    view->setDeaccelBounds(40.f);
    view->setContentOffset(CCPoint(0, -30));
    host.drag(CCPoint(160, 150), CCPoint(160, 200), 2);  // pulled 20 past the end, the glide pushes on
    settle();
    float highest = *std::max_element(log.offsets.begin(), log.offsets.end());
    EXPECT_FLOAT_EQ(highest, 40.f) << "the glide is held at the bound past the end";
    EXPECT_EQ(view->getContentOffset(), CCPoint(0, 0)) << "then the content bounces back to the end";
    EXPECT_EQ(log.events.back(), "stop");
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "start"), 1)
        << "glide and bounce are one scroll";
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "offsetAnimated"), 1);

    view->setContentOffset(CCPoint(0, -10));
    host.drag(CCPoint(160, 110), CCPoint(160, 290), 6);
    EXPECT_FLOAT_EQ(y(), 40.f) << "a drag cannot pull further past the end than the bound";
}

TEST_F(ListFixture, UnscheduleAllStopsTheGlide)
{
    host.drag(CCPoint(160, 150), CCPoint(160, 230), 2);
    host.tick();
    ASSERT_TRUE(view->isScrolling());
    view->unscheduleAllSelectors();
    EXPECT_FALSE(view->isScrolling());
    float stopped = y();
    host.tick(10);
    EXPECT_FLOAT_EQ(y(), stopped);
}

TEST_F(ListFixture, ATapDoesNotScrollButCatchesAMovingList)
{
    host.tap(CCPoint(160, 150));
    EXPECT_FALSE(view->isScrolling());
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(log.events, (std::vector<std::string>{"touchBegan", "touchEnded"}));

    host.drag(CCPoint(160, 150), CCPoint(160, 230), 2);
    host.tick();
    ASSERT_TRUE(view->isScrolling());
    TouchInput::began(1, CCPoint(160, 150));
    float caught = y();
    host.tick(5);
    EXPECT_FLOAT_EQ(y(), caught) << "the finger stops the glide";
    EXPECT_TRUE(view->isScrolling()) << "a tap on a gliding list still sees it scrolling";
    TouchInput::ended(1, CCPoint(160, 150));
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(log.events.back(), "stop");
}

TEST_F(ListFixture, ScrollLockKeepsTheContentStillButTouchesAreStillClaimed)
{
    view->setScrollLock(true);
    EXPECT_TRUE(view->isScrollLock());
    host.drag(CCPoint(160, 150), CCPoint(160, 250), 4);
    EXPECT_FLOAT_EQ(y(), -800);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(log.events, (std::vector<std::string>{"touchBegan", "touchEnded"}));
    view->setScrollLock(false);
    host.drag(CCPoint(160, 150), CCPoint(160, 160), 1);
    EXPECT_NEAR(y(), -790, 1e-3);
}

TEST_F(ListFixture, ClearingTheTouchMovedFlagBeforeTheEndPreventsTheGlide)
{
    TouchInput::began(1, CCPoint(160, 150));
    TouchInput::moved(1, CCPoint(160, 200));
    view->setTouchMoved(false);
    TouchInput::ended(1, CCPoint(160, 200));
    EXPECT_FALSE(view->isScrolling());
    view->setDragging(true);
    EXPECT_TRUE(view->isDragging());
}

TEST_F(ListFixture, TouchesOutsideTheViewOrOnAHiddenViewAreNotClaimed)
{
    testing_support::TouchCatcher below(5);
    host.tap(CCPoint(160, 350));
    view->setVisible(false);
    host.tap(CCPoint(160, 150));
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(below.claims(), 2);
    view->setVisible(true);
    host.tap(CCPoint(160, 150));
    EXPECT_EQ(below.claims(), 3) << "the view claims without swallowing";
}

// Rows in the container (each anchored at its lower-left corner): a button and a menu item inside
// the window (world y 250 to 290) and the same below it (world y 50 to 90, clipped away). A clipped row takes no tap; one the view shows does, and
// with clipping off both do.
TEST_F(ListFixture, OnlyTheRowsTheWindowShowsTakeTaps)
{
    struct Presses : CCObject {
        void button(CCObject* sender, CCControlEvent) { pressed.push_back(static_cast<CCNode*>(sender)->getTag()); }
        void item(CCObject* sender) { pressed.push_back(static_cast<CCNode*>(sender)->getTag()); }
        std::vector<int> pressed;
    } presses;
    CCMenu* menu = CCMenu::create();
    menu->setPosition(CCPointZero);
    view->addChild(menu, 0, 0);
    for (int tag : {1, 2}) {
        const float y = tag == 1 ? 950.f : 750.f;  // in the container, shown from its top
        CCControlButton* button = CCControlButton::create("row", "Helvetica", 12);
        button->setPreferredSize(CCSize(100, 40));
        button->setPosition(CCPoint(80, y));
        button->setTag(tag);
        button->addTargetWithActionForControlEvents(&presses, cccontrol_selector(Presses::button),
                                                    CCControlEventTouchUpInside);
        view->addChild(button, 0, tag);
        CCMenuItem* item = CCMenuItem::create(&presses, menu_selector(Presses::item));
        item->setContentSize(CCSize(100, 40));
        item->setPosition(CCPoint(240, y));
        item->setTag(10 + tag);
        menu->addChild(item);
    }
    for (const CCPoint& p : {CCPoint(130, 270), CCPoint(280, 270), CCPoint(130, 70), CCPoint(280, 70)}) {
        host.tap(p);
    }
    EXPECT_EQ(presses.pressed, (std::vector<int>{1, 11}));
    presses.pressed.clear();
    view->setClippingToBounds(false);
    host.tap(CCPoint(130, 70));
    host.tap(CCPoint(280, 70));
    EXPECT_EQ(presses.pressed, (std::vector<int>{2, 12}));
}

TEST_F(ListFixture, AnimatedOffsetRaisesTheFlagUntilItEnds)
{
    view->setContentOffsetInDuration(CCPoint(0, -500), 0.3f);
    EXPECT_TRUE(view->isScrolling()) << "true from the start of an animated offset change";
    host.advance(0.15f);
    EXPECT_NEAR(y(), -650, 5);
    host.advance(0.2f);
    EXPECT_EQ(view->getContentOffset(), CCPoint(0, -500));
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "scroll", "offsetAnimated", "stop"}));

    log.events.clear();
    view->setContentOffset(CCPoint(0, -400), true);
    EXPECT_TRUE(view->isScrolling());
    host.advance(0.2f);
    EXPECT_EQ(view->getContentOffset(), CCPoint(0, -400));
    EXPECT_FALSE(view->isScrolling());

    log.events.clear();
    view->setContentOffsetInDuration(CCPoint(0, -400), 0.f);
    EXPECT_EQ(log.events, std::vector<std::string>{"scroll"}) << "nothing to animate: set at once";

    view->setContentOffsetInDuration(CCPoint(0, -100), 0.3f);
    view->getContainer()->stopAllActions();
    EXPECT_FALSE(view->isScrolling()) << "stopping the container's actions ends the animation";
}

TEST_F(ListFixture, ASecondAnimationStartedWhenTheFirstEndsKeepsScrolling)
{
    struct Snapper : EventLog {
        void scrollViewSetContentOffAnimated(CCScrollView* v) override
        {
            EventLog::scrollViewSetContentOffAnimated(v);
            if (!snapped) {
                snapped = true;
                v->setContentOffsetInDuration(CCPoint(0, -300), 0.1f);
            }
        }
        bool snapped = false;
    } snapper;
    view->setDelegate(&snapper);
    view->setContentOffsetInDuration(CCPoint(0, -500), 0.1f);
    host.advance(0.5f);
    EXPECT_EQ(view->getContentOffset(), CCPoint(0, -300));
    EXPECT_EQ(snapper.events,
              (std::vector<std::string>{"start", "scroll", "offsetAnimated", "scroll", "offsetAnimated", "stop"}));
}

TEST_F(ListFixture, ZoomIsClampedToTheScaleRangeAndReported)
{
    view->setZoomScale(2.f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.f) << "the default range is 1 to 1";
    view->setMinScale(0.5f);
    view->setMaxScale(2.f);
    view->setZoomScale(3.f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.f);
    EXPECT_EQ(log.events.front(), "zoom");
    view->setZoomScale(1.f, true);
    host.advance(0.2f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.f);

    // Two fingers spreading apart zoom in.
    TouchInput::began(1, CCPoint(140, 200));
    TouchInput::began(2, CCPoint(180, 200));
    EXPECT_FALSE(view->isDragging());
    TouchInput::moved(2, CCPoint(220, 200));
    EXPECT_GT(view->getZoomScale(), 1.5f);
    TouchInput::ended(1, CCPoint(140, 200));
    TouchInput::ended(2, CCPoint(220, 200));
}

// A subclass with a 2-point vertical dead zone and a touch lock, chaining to the engine's
// handlers, as list views do.
namespace {
struct DeadZoneList : CCScrollView {
    static DeadZoneList* make()
    {
        auto* v = new DeadZoneList();
        v->initWithViewSize(CCSize(320, 200));
        v->autorelease();
        return v;
    }
    bool ccTouchBegan(CCTouch* t, CCEvent* e) override
    {
        began = t->getLocation();
        if (!isScrolling()) moved = false;
        return lock ? false : CCScrollView::ccTouchBegan(t, e);
    }
    void ccTouchMoved(CCTouch* t, CCEvent* e) override
    {
        if (!moved && std::abs(static_cast<int>(began.y - t->getLocation().y)) <= 1) return;
        moved = true;
        if (!lock) CCScrollView::ccTouchMoved(t, e);
    }
    CCPoint began;
    bool moved = false;
    bool lock = false;
};
} // namespace

TEST(ScrollViewSubclass, DeadZoneDragsOfExactLengths)
{
    TestHost host;
    CCScene* scene = CCScene::create();
    DeadZoneList* list = DeadZoneList::make();
    list->setDirection(kCCScrollViewDirectionVertical);
    list->setContentSize(CCSize(320, 1000));
    list->setContentOffset(CCPoint(0, -500));
    scene->addChild(list);
    host.runScene(scene);

    struct Case {
        float dx, dy;
        bool scrolls;
    } cases[] = {{0, 1.9f, false}, {0, -1.9f, false}, {0, 2.f, true}, {0, -2.f, true}, {60, 0, false}};
    for (const Case& c : cases) {
        list->setContentOffset(CCPoint(0, -500));
        TouchInput::began(1, CCPoint(100, 100));
        TouchInput::moved(1, CCPoint(100 + c.dx, 100 + c.dy));
        EXPECT_EQ(list->getContentOffset().y != -500, c.scrolls) << c.dx << "," << c.dy;
        if (c.scrolls) {
            EXPECT_NEAR(list->getContentOffset().y, -500 + c.dy, 1e-3) << "the whole travel counts once past";
        }
        TouchInput::ended(1, CCPoint(100 + c.dx, 100 + c.dy));
        host.advance(2.f);
    }

    list->lock = true;
    list->setContentOffset(CCPoint(0, -500));
    host.drag(CCPoint(100, 100), CCPoint(100, 180), 4);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, -500) << "a locked list declines the touch";
}
