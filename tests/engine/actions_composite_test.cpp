#include <gtest/gtest.h>

#include "actions_probe.h"

using namespace engine;
using actions_test::Probe;
using actions_test::Stage;

namespace {
CCFiniteTimeAction* callOf(Probe* p) { return CCCallFunc::create(p, callfunc_selector(Probe::onCall)); }
} // namespace

TEST(ActionSequence, EqualMoveStepsWithACallAfterEachLandExactlyOnTheEnd)
{
    // A glide cut into n steps, each shorter than a frame: every step but the last moves by 1/n
    // of the way, the last moves onto the target.
    const CCPoint start(13.3f, 7.7f);
    const CCPoint target(213.9f, -40.1f);
    const int n = 25;
    const float step = 0.2f / n;
    Stage stage;
    Probe* p = stage.add();
    p->setPosition(start);
    CCArray* steps = CCArray::create();
    const CCPoint way = (target - start) / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        steps->addObject(i + 1 < n ? static_cast<CCFiniteTimeAction*>(CCMoveBy::create(step, way))
                                   : CCMoveTo::create(step, target));
        steps->addObject(callOf(p));
    }
    p->runAction(CCSequence::create(steps));
    stage.host.advance(0.1f);
    EXPECT_GT(p->calls.size(), 10u);
    EXPECT_LT(p->calls.size(), 15u);
    stage.host.advance(0.2f);

    ASSERT_EQ(p->calls.size(), static_cast<size_t>(n));
    for (int i = 0; i + 1 < n; ++i) {
        EXPECT_NEAR(p->positions[i].x, start.x + way.x * (i + 1), 1e-3f) << "after step " << i;
    }
    EXPECT_EQ(p->positions.back().x, target.x);
    EXPECT_EQ(p->positions.back().y, target.y);
    EXPECT_EQ(p->getPositionX(), target.x);
    EXPECT_EQ(p->getPositionY(), target.y);
    EXPECT_EQ(p->numberOfRunningActions(), 0u);
}

TEST(ActionSequence, CreateFormsAndEmptyLists)
{
    Stage stage;
    Probe* p = stage.add();
    CCArray* two = CCArray::create();
    two->addObject(CCDelayTime::create(0.1f));
    two->addObject(callOf(p));
    CCSequence* forms[] = {
        CCSequence::create(CCDelayTime::create(0.1f), callOf(p), nullptr),
        CCSequence::createWithTwoActions(CCDelayTime::create(0.1f), callOf(p)),
        CCSequence::create(two),
    };
    for (CCSequence* s : forms) {
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->getDuration(), 0.1f);
        p->runAction(s);
    }
    stage.host.tick(5);
    EXPECT_TRUE(p->calls.empty());
    stage.host.tick();
    EXPECT_EQ(p->calls.size(), 3u) << "all three at 0.1 s";

    EXPECT_EQ(CCSequence::create(CCArray::create()), nullptr);
    EXPECT_EQ(CCSequence::createWithTwoActions(callOf(p), nullptr), nullptr);
    EXPECT_EQ(CCSpawn::create(static_cast<CCFiniteTimeAction*>(nullptr)), nullptr);
}

TEST(ActionSequence, ACallThatStopsTheNodeEndsTheSequenceThere)
{
    // Two steps end within the first tick; the second must not run once the first stopped all.
    Stage stage;
    Probe* p = stage.add();
    p->runAction(CCSequence::create(CCMoveBy::create(0.005f, CCPoint(1, 0)),
                                    CCCallFunc::create(p, callfunc_selector(Probe::onStopAll)),
                                    CCMoveBy::create(0.005f, CCPoint(1, 0)), callOf(p), nullptr));
    stage.host.advance(0.5f);
    EXPECT_EQ(p->calls, std::vector<std::string>{"stop all"});
    EXPECT_EQ(p->getPositionX(), 1.f);
}

TEST(ActionSequence, RunningTheSameSequenceAgainRestartsItFromTheBeginning)
{
    // A damage flash kept and run again while it still runs.
    Stage stage;
    Probe* p = stage.add();
    CCSequence* flash = CCSequence::create(CCDelayTime::create(0.08f), CCTintTo::create(0.f, 255, 0, 0),
                                           CCDelayTime::create(0.08f), CCTintTo::create(0.f, 255, 255, 255),
                                           CCDelayTime::create(0.08f), callOf(p), nullptr);
    flash->retain();
    p->runAction(flash);
    stage.host.advance(0.1f);
    EXPECT_EQ(p->getColor(), ccc3(255, 0, 0));
    p->stopAction(flash);
    p->runAction(flash);
    stage.host.advance(0.2f);
    EXPECT_TRUE(p->calls.empty()) << "restarted, so 0.24 s from the second run";
    stage.host.advance(0.05f);
    EXPECT_EQ(p->calls.size(), 1u);
    EXPECT_EQ(p->getColor(), ccWHITE);
    flash->release();
}

TEST(ActionSequence, ACallbackThatRestartsItsOwnSequenceStopsTheOldPass)
{
    struct Restarter : Probe {
        CCSequence* seq = nullptr;
        int restarts = 0;
        void again()
        {
            onCall();
            if (restarts++ == 0) {
                stopAction(seq);
                runAction(seq);
            }
        }
    };
    Stage stage;
    auto* r = new Restarter();
    r->init();
    r->autorelease();
    stage.scene->addChild(r);
    // All three steps fit in one tick; the restart must not let the old pass reach the move.
    r->seq = CCSequence::create(CCCallFunc::create(r, callfunc_selector(Restarter::again)),
                                CCMoveBy::create(0.001f, CCPoint(10, 0)), nullptr);
    r->runAction(r->seq);
    stage.host.tick();
    EXPECT_EQ(r->calls.size(), 1u);
    EXPECT_EQ(r->getPositionX(), 0.f);
    stage.host.tick();
    EXPECT_EQ(r->calls.size(), 2u);
    EXPECT_EQ(r->getPositionX(), 10.f);
}

TEST(ActionComposition, SpawnRunsChildrenTogetherForTheLongestDuration)
{
    Stage stage;
    Probe* p = stage.add();
    CCSpawn* spawn = CCSpawn::create(CCMoveBy::create(1.f, CCPoint(100, 0)), CCScaleTo::create(0.5f, 2.f),
                                     callOf(p), nullptr);
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.f);
    p->runAction(spawn);
    stage.host.tick(1, 0.5f);
    EXPECT_FLOAT_EQ(p->getPositionX(), 50.f);
    EXPECT_EQ(p->getScale(), 2.f);
    EXPECT_EQ(p->calls.size(), 1u);
    stage.host.tick(1, 0.5f);
    EXPECT_EQ(p->getPositionX(), 100.f);
    EXPECT_EQ(p->calls.size(), 1u);
    EXPECT_EQ(p->numberOfRunningActions(), 0u);
}

TEST(ActionComposition, RepeatRunsTheInnerActionNTimesFromWhereItLeftOff)
{
    Stage stage;
    Probe* p = stage.add();
    CCRepeat* repeat = CCRepeat::create(CCSequence::create(CCMoveBy::create(0.1f, CCPoint(10, 0)), callOf(p), nullptr), 3);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.3f);
    p->runAction(repeat);
    stage.host.advance(0.15f);
    EXPECT_EQ(p->calls.size(), 1u);
    stage.host.advance(1.f);
    EXPECT_EQ(p->calls.size(), 3u);
    EXPECT_EQ(p->getPositionX(), 30.f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p->positions[i].x, 10.f * (i + 1));
    }

    // The error label's double blink: fade out and in, twice, back to full opacity.
    p->runAction(CCRepeat::create(CCSequence::create(CCFadeOut::create(0.1f), CCFadeIn::create(0.1f), nullptr), 2));
    stage.host.advance(0.3f);
    EXPECT_LT(p->getOpacity(), 255);
    stage.host.advance(0.2f);
    EXPECT_EQ(p->getOpacity(), 255);
}

TEST(ActionComposition, RepeatForeverKeepsGoingAndCarriesOvershootIntoTheNextRun)
{
    Stage stage;
    Probe* p = stage.add();
    CCAction* marquee =
        p->runAction(CCRepeatForever::create(CCSequence::create(CCMoveBy::create(0.5f, CCPoint(10, 0)), callOf(p), nullptr)));
    stage.host.advance(5.f);
    EXPECT_EQ(p->calls.size(), 10u);
    EXPECT_FLOAT_EQ(p->getPositionX(), 100.f);
    stage.host.advance(50.f);
    EXPECT_EQ(p->calls.size(), 110u);
    EXPECT_TRUE(stage.actions()->isActionRunning(marquee));

    // One long tick covers four runs of a quarter second.
    Probe* q = stage.add();
    q->runAction(CCRepeatForever::create(CCSequence::create(CCDelayTime::create(0.25f), callOf(q), nullptr)));
    stage.host.tick(1, 1.f);
    EXPECT_EQ(q->calls.size(), 4u);
    stage.host.tick(1, 0.3f);
    EXPECT_EQ(q->calls.size(), 5u);
    stage.host.tick(1, 0.2f);
    EXPECT_EQ(q->calls.size(), 6u) << "the 0.05 s left over counted toward this run";
}

TEST(ActionComposition, EaseWrappersBendTimeAndEndExactly)
{
    struct Case {
        const char* name;
        CCActionInterval* (*make)(CCActionInterval*);
        float at;  // fraction of the duration ticked
        float x;   // expected x of a 0 -> 100 move
    } cases[] = {
        {"ease in rate 2", [](CCActionInterval* a) -> CCActionInterval* { return CCEaseIn::create(a, 2.f); }, 0.5f, 25.f},
        {"ease out rate 2", [](CCActionInterval* a) -> CCActionInterval* { return CCEaseOut::create(a, 2.f); }, 0.25f, 50.f},
        {"ease in-out rate 2", [](CCActionInterval* a) -> CCActionInterval* { return CCEaseInOut::create(a, 2.f); },
         0.25f, 12.5f},
        {"ease out rate 0.2", [](CCActionInterval* a) -> CCActionInterval* { return CCEaseOut::create(a, 0.2f); }, 0.5f,
         3.125f},
    };
    for (const Case& c : cases) {
        Stage stage;
        Probe* p = stage.add();
        p->runAction(c.make(CCMoveTo::create(1.f, CCPoint(100, 0))));
        stage.host.tick(1, c.at);
        EXPECT_NEAR(p->getPositionX(), c.x, 1e-3f) << c.name;
        stage.host.tick(1, 1.f);
        EXPECT_EQ(p->getPositionX(), 100.f) << c.name;
    }
}

TEST(ActionComposition, CallFunctionFormsPassTheirArguments)
{
    Stage stage;
    Probe* p = stage.add(5);
    Probe* receiver = stage.add(9);
    std::string data = "d";
    p->runAction(CCSequence::create(CCCallFunc::create(receiver, callfunc_selector(Probe::onCall)),
                                    CCCallFuncN::create(receiver, callfuncN_selector(Probe::onCallN)),
                                    CCCallFuncND::create(receiver, callfuncND_selector(Probe::onCallND), &data),
                                    CCCallFuncO::create(receiver, callfuncO_selector(Probe::onCallO), CCBool::create(true)),
                                    nullptr));
    stage.host.tick();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"call", "node 5", "node 5 data d", "object true"}));
    stage.host.advance(1.f);
    EXPECT_EQ(receiver->calls.size(), 4u) << "each fires once";
}

TEST(ActionComposition, CallFunctionHoldsItsReceiverUntilTheActionEnds)
{
    struct Watched : CCObject {
        bool* destroyed = nullptr;
        int* hits = nullptr;
        ~Watched() override { *destroyed = true; }
        void hit() { ++*hits; }
    };
    Stage stage;
    Probe* p = stage.add();
    bool destroyed = false;
    int hits = 0;
    auto* receiver = new Watched();
    receiver->destroyed = &destroyed;
    receiver->hits = &hits;
    CCAction* run = p->runAction(
        CCSequence::create(CCDelayTime::create(0.1f), CCCallFunc::create(receiver, callfunc_selector(Watched::hit)), nullptr));
    receiver->release();  // the action's reference is the only one left
    stage.host.advance(0.05f);
    ASSERT_FALSE(destroyed);
    EXPECT_EQ(hits, 0);
    stage.host.advance(0.1f);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(destroyed) << "released with the finished action";
    EXPECT_FALSE(stage.actions()->isActionRunning(run));
}
