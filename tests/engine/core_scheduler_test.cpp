#include <gtest/gtest.h>

#include "support/TestHost.h"

using namespace engine;
using testing_support::TestHost;

namespace {
struct TimerNode : CCNode {
    static TimerNode* make()
    {
        auto* n = new TimerNode();
        n->init();
        n->autorelease();
        return n;
    }
    void onTick(float) { ++ticks; }
    void onOnce(float) { ++once; }
    void update(float dt) override { updated += dt; }
    int ticks = 0;
    int once = 0;
    float updated = 0;
};
// A running scene with one timer node in it.
struct RunningNode {
    RunningNode() : scene(CCScene::create()), node(TimerNode::make())
    {
        scene->addChild(node);  // before the first tick drains the pool
        host.runScene(scene);
    }
    TestHost host;
    CCScene* scene;
    TimerNode* node;
};
} // namespace

TEST(Scheduler, IntervalSelectorFiresEveryTenthOfASecondOnlyWhileRunning)
{
    TestHost host;
    CCScene* scene = CCScene::create();
    host.runScene(scene);
    TimerNode* node = TimerNode::make();
    node->schedule(schedule_selector(TimerNode::onTick), 0.1f);
    host.advance(0.05f);
    EXPECT_EQ(node->ticks, 0) << "not running yet";
    scene->addChild(node);
    host.advance(1.0f);
    EXPECT_EQ(node->ticks, 10);
    node->removeFromParentAndCleanup(false);
    host.advance(0.5f);
    EXPECT_EQ(node->ticks, 10) << "paused once out of the scene";
}

TEST(Scheduler, OneShotDelayFiresOnceAndRescheduleKeepsTheDelay)
{
    RunningNode r;
    TestHost& host = r.host;
    TimerNode* node = r.node;
    node->scheduleOnce(schedule_selector(TimerNode::onOnce), 0.5f);
    host.advance(0.3f);
    node->scheduleOnce(schedule_selector(TimerNode::onOnce), 0.5f);  // does not restart
    host.advance(0.25f);
    EXPECT_EQ(node->once, 1);
    host.advance(2.0f);
    EXPECT_EQ(node->once, 1);
    EXPECT_FALSE(node->isScheduled(schedule_selector(TimerNode::onOnce)));
}

TEST(Scheduler, ZeroDelayRunsAtTheNextTickNotInsideTheCall)
{
    RunningNode r;
    TestHost& host = r.host;
    TimerNode* node = r.node;
    node->scheduleOnce(schedule_selector(TimerNode::onOnce), 0.f);
    EXPECT_EQ(node->once, 0);
    host.tick();
    EXPECT_EQ(node->once, 1);
}

TEST(Scheduler, TimeScaleScalesTimersAndUpdates)
{
    RunningNode r;
    TestHost& host = r.host;
    TimerNode* node = r.node;
    node->schedule(schedule_selector(TimerNode::onTick), 0.1f);
    node->scheduleUpdate();
    host.director()->getScheduler()->setTimeScale(2.f);
    host.advance(1.0f);
    EXPECT_EQ(node->ticks, 20);
    EXPECT_NEAR(node->updated, 2.0f, 0.05f);
}

TEST(Scheduler, PauseHoldsTimersAndCleanupStopsThem)
{
    RunningNode r;
    TestHost& host = r.host;
    TimerNode* node = r.node;
    node->schedule(schedule_selector(TimerNode::onTick), 0.1f);
    node->pauseSchedulerAndActions();
    host.advance(0.5f);
    EXPECT_EQ(node->ticks, 0);
    node->resumeSchedulerAndActions();
    host.advance(0.5f);
    EXPECT_EQ(node->ticks, 5);
    node->cleanup();
    host.advance(0.5f);
    EXPECT_EQ(node->ticks, 5);
}

TEST(Scheduler, CallableOwnedByANodeStopsWithItsCleanupAndNonNodeTargetsRun)
{
    TestHost host;
    CCScene* scene = CCScene::create();
    host.runScene(scene);
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, "tick", 0.02f);
    host.advance(0.1f);
    EXPECT_EQ(calls, 5);

    struct Service : CCObject {
        void check(float) { ++checks; }
        int checks = 0;
    };
    auto* service = new Service();
    host.director()->getScheduler()->scheduleSelector(schedule_selector(Service::check), service, 0.1f, false);
    host.advance(0.3f);
    EXPECT_EQ(service->checks, 3);
    host.director()->getScheduler()->unscheduleAllForTarget(service);
    service->release();

    EXPECT_EQ(calls, 5 + 15);  // it kept running at 0.02 s through the 0.3 s above
    scene->cleanup();
    host.advance(0.1f);
    EXPECT_EQ(calls, 20);
}
