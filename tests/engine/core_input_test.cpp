#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestHost.h"

using namespace engine;
using testing_support::TestHost;

namespace {
struct Recorder : CCLayer {
    static Recorder* make(std::vector<std::string>* log, const std::string& name, bool claim)
    {
        auto* r = new Recorder();
        r->init();
        r->log = log;
        r->name = name;
        r->claim = claim;
        r->autorelease();
        return r;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override { log->push_back(name + ".began"); return claim; }
    void ccTouchMoved(CCTouch*, CCEvent*) override { log->push_back(name + ".moved"); }
    void ccTouchEnded(CCTouch*, CCEvent*) override { log->push_back(name + ".ended"); }
    void ccTouchesBegan(CCSet* t, CCEvent*) override { log->push_back(name + ".all" + std::to_string(t->count())); }
    void keyBackClicked() override { log->push_back(name + ".back"); }
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool claim = false;
};
} // namespace

TEST(TouchDispatch, PriorityClaimsAndSwallowing)
{
    TestHost host;
    std::vector<std::string> log;
    CCTouchDispatcher* d = host.director()->getTouchDispatcher();
    auto* low = Recorder::make(&log, "low", true);
    auto* high = Recorder::make(&log, "high", true);
    auto* decline = Recorder::make(&log, "decline", false);
    auto* all = Recorder::make(&log, "all", false);
    d->addTargetedDelegate(low, 10, false);
    d->addTargetedDelegate(high, -1, true);
    d->addTargetedDelegate(decline, -130, true);
    d->addStandardDelegate(all, 0);

    host.drag(CCPoint(10, 10), CCPoint(20, 10), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"decline.began", "high.began", "high.moved", "high.ended"}))
        << "a declined touch passes on; a swallowing claim hides it from lower and standard delegates";

    log.clear();
    d->removeDelegate(high);
    host.drag(CCPoint(10, 10), CCPoint(20, 10), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"decline.began", "low.began", "all.all1", "low.moved", "low.ended"}));
    d->removeAllDelegates();
}

// A layer whose touch is on (a standard delegate) may claim single touches as well; once per
// kind, and its removal drops both.
TEST(TouchDispatch, ADelegateMayBeStandardAndTargetedOnceEach)
{
    TestHost host;
    std::vector<std::string> log;
    CCTouchDispatcher* d = host.director()->getTouchDispatcher();
    auto* both = Recorder::make(&log, "both", false);
    d->addStandardDelegate(both, 0);
    d->addTargetedDelegate(both, 0, false);
    d->addTargetedDelegate(both, 0, false);
    host.tap(CCPoint(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"both.began", "both.all1"}));

    log.clear();
    d->removeDelegate(both);
    EXPECT_FALSE(d->isRegistered(both));
    host.tap(CCPoint(5, 5));
    EXPECT_TRUE(log.empty());
}

TEST(TouchDispatch, LayerRegistersWhileRunningAndKeypadReachesEnabledLayers)
{
    TestHost host;
    std::vector<std::string> log;
    CCScene* scene = CCScene::create();
    auto* layer = Recorder::make(&log, "layer", true);
    layer->setTouchMode(kCCTouchesOneByOne);
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    host.runScene(scene);
    host.tap(CCPoint(5, 5));
    host.pressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"layer.began", "layer.ended", "layer.back"}));
    layer->setKeypadEnabled(false);
    host.pressBack();
    EXPECT_EQ(log.size(), 3u);
}

TEST(TouchDispatch, TouchLocationsConvertBetweenViewAndGL)
{
    TestHost host;
    struct Grab : CCLayer {
        bool ccTouchBegan(CCTouch* t, CCEvent*) override { gl = t->getLocation(); view = t->getLocationInView(); return true; }
        CCPoint gl, view;
    };
    auto* g = new Grab();
    host.director()->getTouchDispatcher()->addTargetedDelegate(g, 0, true);
    host.tap(CCPoint(100, 400));
    EXPECT_EQ(g->gl, CCPoint(100, 400));
    EXPECT_EQ(g->view, CCPoint(100, 80));
    host.director()->getTouchDispatcher()->removeDelegate(g);
    g->release();
}

TEST(NotificationCenter, DeliversInRegistrationOrderAndPassesTheObjectThrough)
{
    struct Observer : CCObject {
        void got(CCObject* o) { seen.push_back(reinterpret_cast<const char*>(o)); order->push_back(id); }
        std::vector<std::string> seen;
        std::vector<int>* order;
        int id;
    };
    std::vector<int> order;
    Observer a, b;
    a.order = b.order = &order;
    a.id = 1;
    b.id = 2;
    CCNotificationCenter* c = CCNotificationCenter::sharedNotificationCenter();
    c->addObserver(&a, callfuncO_selector(Observer::got), "pressedFooterMenu", nullptr);
    c->addObserver(&b, callfuncO_selector(Observer::got), "pressedFooterMenu", nullptr);
    static const char kText[] = "menu3";
    c->postNotification("pressedFooterMenu", reinterpret_cast<CCObject*>(const_cast<char*>(kText)));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(a.seen, std::vector<std::string>{"menu3"});
    c->removeObserver(&a, "pressedFooterMenu");
    c->removeAllObservers(&b);
    c->postNotification("pressedFooterMenu");
    EXPECT_EQ(order.size(), 2u);
}
