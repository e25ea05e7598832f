#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/TestHost.h"

using namespace engine;
using testing_support::TestHost;

namespace {
std::vector<std::string> g_events;
std::map<std::string, int> g_timerFires;

struct TracedScene : CCScene {
    static TracedScene* make(const std::string& name)
    {
        auto* s = new TracedScene();
        s->init();
        s->name = name;
        s->schedule([name](float) { ++g_timerFires[name]; }, "tick", 0.1f);
        s->autorelease();
        return s;
    }
    void onEnter() override
    {
        CCScene::onEnter();
        g_events.push_back(name + ".enter");
        if (whenEntered) {
            auto then = std::move(whenEntered);
            then();
        }
    }
    void onEnterTransitionDidFinish() override
    {
        CCScene::onEnterTransitionDidFinish();
        g_events.push_back(name + ".finish");
    }
    void onExit() override { CCScene::onExit(); g_events.push_back(name + ".exit"); }
    void cleanup() override { CCScene::cleanup(); g_events.push_back(name + ".cleanup"); }
    std::string name;
    std::function<void()> whenEntered;  // runs once, inside the next onEnter
};

std::vector<std::string> take()
{
    std::vector<std::string> e;
    e.swap(g_events);
    return e;
}
} // namespace

TEST(Director, PushPopAndReplaceRunHooksInOrder)
{
    TestHost host;
    g_events.clear();
    auto* a = TracedScene::make("A");
    host.runScene(a);
    EXPECT_EQ(take(), (std::vector<std::string>{"A.enter", "A.finish"}));

    auto* b = TracedScene::make("B");
    host.director()->pushScene(b);
    EXPECT_EQ(host.director()->getRunningScene(), a) << "switches only later in the tick";
    host.tick();
    EXPECT_EQ(take(), (std::vector<std::string>{"A.exit", "B.enter", "B.finish"}));
    EXPECT_FALSE(host.director()->isSendCleanupToScene());

    host.director()->popScene();
    host.tick();
    EXPECT_EQ(take(), (std::vector<std::string>{"B.exit", "B.cleanup", "A.enter", "A.finish"}));
    EXPECT_EQ(host.director()->getRunningScene(), a) << "the uncovered scene is the same instance";

    auto* c = TracedScene::make("C");
    host.director()->replaceScene(c);
    host.tick();
    EXPECT_EQ(take(), (std::vector<std::string>{"A.exit", "A.cleanup", "C.enter", "C.finish"}));
    EXPECT_EQ(host.director()->getSceneStackCount(), 1u);
}

TEST(Director, PopThenReplaceInOneCallbackEndsOnTheReplacingScene)
{
    TestHost host;
    g_events.clear();
    auto* a = TracedScene::make("A");
    host.runScene(a);
    host.director()->pushScene(TracedScene::make("B"));
    host.tick();
    take();
    host.director()->popScene();
    host.director()->replaceScene(TracedScene::make("C"));
    host.tick();
    // A, covered and then replaced, will not come back.
    EXPECT_EQ(take(), (std::vector<std::string>{"A.cleanup", "B.exit", "B.cleanup", "C.enter", "C.finish"}));
    EXPECT_EQ(host.director()->getSceneStackCount(), 1u);
}

TEST(Director, FadeEntersAtStartAndFinishesAfterItsDuration)
{
    TestHost host;
    g_events.clear();
    host.runScene(TracedScene::make("A"));
    take();
    auto* b = TracedScene::make("B");
    host.director()->replaceScene(CCTransitionFade::create(0.5f, b));
    host.tick();
    EXPECT_EQ(take(), (std::vector<std::string>{"B.enter"}));
    host.advance(0.45f);
    EXPECT_TRUE(take().empty());
    host.advance(0.1f);
    EXPECT_EQ(take(), (std::vector<std::string>{"A.exit", "B.finish", "A.cleanup"}));
    EXPECT_EQ(host.director()->getRunningScene(), b);
}

TEST(Director, ZeroSecondFadeFinishesOnTheNextTick)
{
    TestHost host;
    g_events.clear();
    host.runScene(TracedScene::make("A"));
    take();
    host.director()->pushScene(CCTransitionFade::create(0.f, TracedScene::make("B")));
    host.tick();
    EXPECT_EQ(take(), (std::vector<std::string>{"B.enter"}));
    host.tick();
    EXPECT_EQ(take(), (std::vector<std::string>{"A.exit", "B.finish"})) << "a pushed-over scene is not cleaned up";
}

// Scene changes asked for while a fade runs, or several in one callback. Whatever the road,
// the last scene asked for runs, every scene that entered exits once and is cleaned up once
// it is off the stack, and only the running scene's timers fire afterwards.
TEST(Director, SceneChangesDuringFadesAndInOneCallbackEndOnTheLastSceneAskedFor)
{
    using Steps = std::function<void(TestHost&, CCDirector*)>;
    struct Case {
        const char* what;
        Steps play;  // from scene A running
        std::vector<std::string> events;
        const char* running;
        unsigned int stack;
    };
    auto make = [](const char* name) { return TracedScene::make(name); };
    const Case cases[] = {
        {"a replace while a fade runs",
         [&](TestHost& host, CCDirector* d) {
             d->replaceScene(CCTransitionFade::create(1.f, make("B")));
             host.tick(6);
             d->replaceScene(make("C"));
             host.tick();
         },
         {"B.enter", "A.exit", "A.cleanup", "B.exit", "B.cleanup", "C.enter", "C.finish"}, "C", 1},
        {"a second fade while the first runs",
         [&](TestHost& host, CCDirector* d) {
             d->replaceScene(CCTransitionFade::create(0.6f, make("B")));
             host.tick(10);
             d->replaceScene(CCTransitionFade::create(0.6f, make("C")));
             host.advance(0.7f);
         },
         {"B.enter", "A.exit", "A.cleanup", "C.enter", "B.exit", "C.finish", "B.cleanup"}, "C", 1},
        {"a pushed 0 s fade whose scene replaces itself on entry, then a pop",
         [&](TestHost& host, CCDirector* d) {
             TracedScene* e = make("E");
             e->whenEntered = [d, &make] { d->replaceScene(make("F")); };
             d->pushScene(CCTransitionFade::create(0.f, e));
             host.tick(2);
             d->popScene();
             host.tick();
         },
         {"E.enter", "A.exit", "E.exit", "E.cleanup", "F.enter", "F.finish", "F.exit", "F.cleanup", "A.enter",
          "A.finish"},
         "A", 1},
        {"a pushed 0 s fade whose scene replaces itself with a 0.5 s fade on entry",
         [&](TestHost& host, CCDirector* d) {
             TracedScene* e = make("E");
             e->whenEntered = [d, &make] { d->replaceScene(CCTransitionFade::create(0.5f, make("F"))); };
             d->pushScene(CCTransitionFade::create(0.f, e));
             host.tick(2);
             host.advance(0.6f);
         },
         {"E.enter", "A.exit", "F.enter", "E.exit", "F.finish", "E.cleanup"}, "F", 2},
        {"a push then a replace in one callback, then a pop",
         [&](TestHost& host, CCDirector* d) {
             d->pushScene(make("B"));
             d->replaceScene(make("C"));
             host.tick();
             d->popScene();
             host.tick();
         },
         {"B.cleanup", "A.exit", "C.enter", "C.finish", "C.exit", "C.cleanup", "A.enter", "A.finish"}, "A", 1},
        {"a pop to the root past a covered scene",
         [&](TestHost& host, CCDirector* d) {
             d->pushScene(make("B"));
             host.tick();
             d->pushScene(make("C"));
             host.tick();
             d->popToRootScene();
             host.tick();
         },
         {"A.exit", "B.enter", "B.finish", "B.exit", "C.enter", "C.finish", "B.cleanup", "C.exit", "C.cleanup",
          "A.enter", "A.finish"},
         "A", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host;
        host.runScene(make("A"));
        take();
        c.play(host, host.director());
        EXPECT_EQ(take(), c.events);
        auto* running = dynamic_cast<TracedScene*>(host.director()->getRunningScene());
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running->name, c.running);
        EXPECT_EQ(host.director()->getSceneStackCount(), c.stack);
        EXPECT_EQ(host.director()->getSceneStack()->lastObject(), running);

        const std::map<std::string, int> before = g_timerFires;
        host.advance(1.f);
        for (const auto& [name, fires] : g_timerFires) {
            const int more = fires - (before.count(name) ? before.at(name) : 0);
            if (name == c.running) {
                EXPECT_GE(more, 9) << name << " runs";
            } else {
                EXPECT_EQ(more, 0) << name << " left";
            }
        }
        g_timerFires.clear();
    }
}

TEST(Director, ViewMeasuresFollowTheDesignResolution)
{
    testing_support::HostOptions o;
    o.frame = CCSize(640, 1136);
    TestHost host(o);
    CCEGLView* view = host.director()->getOpenGLView();
    EXPECT_EQ(host.director()->getWinSize(), CCSize(320, 480));
    EXPECT_FLOAT_EQ(view->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(view->getViewPortRect().origin.y, (1136.f - 960.f) / 2.f);
    EXPECT_EQ(view->getFrameSize(), CCSize(640, 1136));
}
