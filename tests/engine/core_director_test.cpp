#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestHost.h"

using namespace engine;
using testing_support::TestHost;

namespace {
std::vector<std::string> g_events;

struct TracedScene : CCScene {
    static TracedScene* make(const std::string& name)
    {
        auto* s = new TracedScene();
        s->init();
        s->name = name;
        s->autorelease();
        return s;
    }
    void onEnter() override { CCScene::onEnter(); g_events.push_back(name + ".enter"); }
    void onEnterTransitionDidFinish() override
    {
        CCScene::onEnterTransitionDidFinish();
        g_events.push_back(name + ".finish");
    }
    void onExit() override { CCScene::onExit(); g_events.push_back(name + ".exit"); }
    void cleanup() override { CCScene::cleanup(); g_events.push_back(name + ".cleanup"); }
    std::string name;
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
    EXPECT_EQ(take(), (std::vector<std::string>{"B.exit", "B.cleanup", "C.enter", "C.finish"}));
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
