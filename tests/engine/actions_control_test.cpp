#include <gtest/gtest.h>

#include "actions_probe.h"

using namespace engine;
using actions_test::Probe;
using actions_test::Stage;

TEST(ActionControl, ActionsRunOnTheScaledClock)
{
    struct Case {
        float timeScale;
        float seconds;  // of ticked (unscaled) time
        float x;
    } cases[] = {{1.f, 0.5f, 50.f}, {2.f, 0.5f, 100.f}, {0.8f, 1.25f, 100.f}, {0.5f, 1.f, 50.f}};
    for (const Case& c : cases) {
        Stage stage;
        stage.host.director()->getScheduler()->setTimeScale(c.timeScale);
        Probe* p = stage.add();
        p->runAction(CCMoveBy::create(1.f, CCPoint(100, 0)));
        stage.host.advance(c.seconds);
        EXPECT_NEAR(p->getPositionX(), c.x, 0.01f) << "time scale " << c.timeScale;
    }
}

TEST(ActionControl, DurationZeroActionsEndOnTheNextTickNeverInsideRunAction)
{
    Stage stage;
    Probe* p = stage.add();
    p->setPosition(10, 10);
    CCAction* move = p->runAction(CCMoveBy::create(0.f, CCPoint(5, -5)));
    CCAction* jump = p->runAction(CCMoveTo::create(0.f, CCPoint(40, 40)));
    p->runAction(CCHide::create());
    p->runAction(CCCallFunc::create(p, callfunc_selector(Probe::onCall)));
    EXPECT_EQ(p->getPosition(), CCPoint(10, 10));
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->calls.empty());
    EXPECT_TRUE(stage.actions()->isActionRunning(move));

    stage.host.tick();
    EXPECT_EQ(p->getPositionX(), 40.f) << "the later move wins in start order";
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->calls.size(), 1u);
    EXPECT_FALSE(stage.actions()->isActionRunning(move));
    EXPECT_FALSE(stage.actions()->isActionRunning(jump));
    EXPECT_EQ(p->numberOfRunningActions(), 0u);
}

TEST(ActionControl, DelayThenCallCallsBackOnceAtItsTime)
{
    struct Case {
        float timeScale;
        float delay;
        int tick;  // 1/60 s ticks after the run
    } cases[] = {{1.f, 1.f, 60}, {1.f, 0.5f, 30}, {2.f, 1.f, 30}, {0.8f, 0.8f, 60}, {1.f, 0.1f, 6}};
    for (const Case& c : cases) {
        Stage stage;
        stage.host.director()->getScheduler()->setTimeScale(c.timeScale);
        Probe* p = stage.add();
        p->runAction(CCSequence::create(CCDelayTime::create(c.delay),
                                        CCCallFunc::create(p, callfunc_selector(Probe::onCall)), nullptr));
        EXPECT_EQ(stage.ticksUntilCalls(p, 1), c.tick) << "delay " << c.delay << " at scale " << c.timeScale;
        stage.host.advance(3.f);
        EXPECT_EQ(p->calls.size(), 1u);
    }
}

TEST(ActionControl, RunningActionsAdvanceInTheOrderTheyWereStarted)
{
    for (bool aFirst : {true, false}) {
        Stage stage;
        Probe* log = stage.add(0);
        Probe* a = stage.add(1);
        Probe* b = stage.add(2);
        auto endsWithCall = [&](float d) {
            return CCSequence::create(CCDelayTime::create(d), CCCallFuncN::create(log, callfuncN_selector(Probe::onCallN)),
                                      nullptr);
        };
        // Equal times, and times that end within one tick: start order decides.
        (aFirst ? a : b)->runAction(endsWithCall(0.1f));
        (aFirst ? b : a)->runAction(endsWithCall(0.09f));
        stage.host.advance(0.2f);
        std::vector<std::string> expected = aFirst ? std::vector<std::string>{"node 1", "node 2"}
                                                   : std::vector<std::string>{"node 2", "node 1"};
        EXPECT_EQ(log->calls, expected);
    }
}

TEST(ActionControl, AnActionStartedByACallbackIsFirstSteppedAtTheNextTick)
{
    struct Starter : Probe {
        void startMove() { runAction(CCMoveBy::create(0.f, CCPoint(1, 0))); }
    };
    Stage stage;
    auto* s = new Starter();
    s->init();
    s->autorelease();
    stage.scene->addChild(s);
    s->runAction(CCCallFunc::create(s, callfunc_selector(Starter::startMove)));
    stage.host.tick();
    EXPECT_EQ(s->getPositionX(), 0.f);
    EXPECT_EQ(s->numberOfRunningActions(), 1u);
    stage.host.tick();
    EXPECT_EQ(s->getPositionX(), 1.f);
}

TEST(ActionControl, StopOneStopAllAndIsRunning)
{
    Stage stage;
    Probe* p = stage.add();
    CCAction* move = p->runAction(CCMoveBy::create(1.f, CCPoint(100, 0)));
    CCAction* scale = p->runAction(CCScaleTo::create(1.f, 3.f));
    CCAction* turn = CCRotateBy::create(1.f, 90.f);
    turn->setTag(7);
    p->runAction(turn);
    EXPECT_EQ(p->numberOfRunningActions(), 3u);
    EXPECT_EQ(p->getActionByTag(7), turn);

    stage.host.advance(0.5f);
    p->stopAction(move);
    EXPECT_FALSE(stage.actions()->isActionRunning(move));
    EXPECT_TRUE(stage.actions()->isActionRunning(scale));
    const float xAtStop = p->getPositionX();
    stage.host.advance(0.25f);
    EXPECT_EQ(p->getPositionX(), xAtStop);
    EXPECT_GT(p->getScale(), 2.f);

    p->stopActionByTag(7);
    EXPECT_FALSE(stage.actions()->isActionRunning(turn));
    p->stopAllActions();
    EXPECT_EQ(p->numberOfRunningActions(), 0u);
    const float scaleAtStop = p->getScale();
    stage.host.advance(1.f);
    EXPECT_EQ(p->getScale(), scaleAtStop);
}

TEST(ActionControl, ActionsPauseWithTheirNodeAndStopAtItsCleanup)
{
    Stage stage;
    Probe* p = stage.add();
    p->runAction(CCMoveBy::create(1.f, CCPoint(100, 0)));
    stage.host.advance(0.25f);
    const float x = p->getPositionX();

    p->pauseSchedulerAndActions();
    stage.host.advance(0.5f);
    EXPECT_EQ(p->getPositionX(), x) << "paused with its node";
    p->resumeSchedulerAndActions();
    stage.host.advance(0.25f);
    EXPECT_NEAR(p->getPositionX(), 50.f, 0.01f);

    p->retain();
    p->removeFromParentAndCleanup(false);
    stage.host.advance(0.25f);
    EXPECT_NEAR(p->getPositionX(), 50.f, 0.01f) << "paused while out of the scene";
    stage.scene->addChild(p);
    stage.host.advance(0.25f);
    EXPECT_NEAR(p->getPositionX(), 75.f, 0.01f) << "goes on when it enters again";

    p->removeFromParentAndCleanup(true);
    EXPECT_EQ(p->numberOfRunningActions(), 0u) << "cleanup stops its actions";
    p->release();
}

TEST(ActionControl, AnActionRunOnANodeOutsideTheSceneWaitsUntilItEnters)
{
    Stage stage;
    Probe* p = Probe::make(0);
    p->runAction(CCMoveBy::create(0.5f, CCPoint(10, 0)));
    stage.host.advance(1.f);
    EXPECT_EQ(p->getPositionX(), 0.f);
    stage.scene->addChild(p);
    stage.host.advance(0.5f);
    EXPECT_EQ(p->getPositionX(), 10.f);
}
