#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/engine.h"

using namespace engine;

namespace {
struct Probe : CCObject {
    explicit Probe(int* counter) : deleted(counter) {}
    ~Probe() override { ++*deleted; }
    int* deleted;
};
} // namespace

TEST(AutoreleasePool, FreesUnretainedAndKeepsRetained)
{
    int deleted = 0;
    auto* loose = new Probe(&deleted);
    loose->autorelease();
    auto* kept = new Probe(&deleted);
    kept->autorelease();
    kept->retain();
    CCAutoreleasePool::drainDefault();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(kept->retainCount(), 1u);
    kept->release();
    EXPECT_EQ(deleted, 2);
}

TEST(AutoreleasePool, WorkerPoolDrainsWhenClosed)
{
    int deleted = 0;
    {
        CCAutoreleasePool pool;
        (new Probe(&deleted))->autorelease();
        EXPECT_EQ(pool.count(), 1u);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(Containers, DictionaryKeepsInsertionOrderAndReleasesReplacedValues)
{
    int deleted = 0;
    CCDictionary* d = CCDictionary::create();
    auto* first = new Probe(&deleted);
    d->setObject(first, "b");
    first->release();
    d->setObject(CCInteger::create(7), "a");
    d->setObject(CCString::create("x"), "c");
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"b", "a", "c"}));
    d->setObject(CCBool::create(true), "b");
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(d->intForKey("a"), 7);
    EXPECT_TRUE(d->boolForKey("b"));
    EXPECT_EQ(d->objectForKey("missing"), nullptr);
    d->removeObjectForKey("a");
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"b", "c"}));
    CCDictionary* copy = CCDictionary::createWithDictionary(d);
    EXPECT_EQ(copy->objectForKey("c"), d->objectForKey("c"));
    CCAutoreleasePool::drainDefault();
}

TEST(Containers, ArrayRetainsAndWalksInOrder)
{
    CCArray* a = CCArray::create();
    a->addObject(CCInteger::create(1));
    a->addObject(CCInteger::create(3));
    a->insertObject(CCInteger::create(2), 1);
    std::vector<int> seen;
    CCObject* o = nullptr;
    CCARRAY_FOREACH(a, o) { seen.push_back(static_cast<CCInteger*>(o)->getValue()); }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    a->removeObjectAtIndex(0);
    EXPECT_EQ(static_cast<CCInteger*>(a->objectAtIndex(0))->getValue(), 2);
    EXPECT_EQ(a->objectAtIndex(5), nullptr);
    CCAutoreleasePool::drainDefault();
}

TEST(Clock, LocalTimeAndMakeTimeFollowTheInjectedZone)
{
    Clock::reset();
    Clock::setTimeZoneOffset(9 * 3600);
    std::tm t = Clock::localTime(0);
    EXPECT_EQ(t.tm_hour, 9);
    EXPECT_EQ(Clock::makeTime(t), 0);
    Clock::setWallClockBase(1700000000000LL);
    Clock::advance(1.5);
    EXPECT_EQ(Clock::wallMillis(), 1700000001500LL);
    Clock::reset();
}

TEST(MainThreadQueue, RunsPostedWorkInOrderOnDrain)
{
    std::vector<int> order;
    MainThreadQueue::post([&] { order.push_back(1); MainThreadQueue::post([&] { order.push_back(3); }); });
    MainThreadQueue::post([&] { order.push_back(2); });
    EXPECT_EQ(MainThreadQueue::drain(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    MainThreadQueue::drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// Work on another thread counts from its Working's making to its end, whichever thread ends it.
TEST(MainThreadQueue, CountsTheWorkRunningOnOtherThreads)
{
    EXPECT_EQ(MainThreadQueue::working(), 0);
    auto outer = std::make_unique<MainThreadQueue::Working>();
    auto handed = std::make_shared<MainThreadQueue::Working>();
    EXPECT_EQ(MainThreadQueue::working(), 2);
    std::thread([handed]() mutable { handed.reset(); }).join();
    EXPECT_EQ(MainThreadQueue::working(), 2) << "the caller still holds the handed work";
    handed.reset();
    outer.reset();
    EXPECT_EQ(MainThreadQueue::working(), 0);
}
