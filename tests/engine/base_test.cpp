#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {
struct Probe : CCObject {
    explicit Probe(int* counter) : deleted(counter) {}
    ~Probe() override { ++*deleted; }
    int* deleted;
};
// An object of N payload bytes, each set from its seed.
template <size_t N>
struct Payload : CCObject {
    explicit Payload(unsigned char s) : seed(s)
    {
        for (size_t i = 0; i < N; ++i) {
            bytes[i] = static_cast<unsigned char>(seed + i);
        }
    }
    bool intact() const
    {
        for (size_t i = 0; i < N; ++i) {
            if (bytes[i] != static_cast<unsigned char>(seed + i)) {
                return false;
            }
        }
        return true;
    }
    unsigned char seed;
    unsigned char bytes[N];
};

// Objects of sizes around and past every 16-byte step the engine's objects take, with checks of
// their contents.
struct PayloadSet {
    template <size_t... N>
    void makeEach(unsigned char seed, std::index_sequence<N...>)
    {
        (add(new Payload<N * 24 + 1>(seed), &checkPayload<N * 24 + 1>), ...);
    }
    void make(unsigned char seed) { makeEach(seed, std::make_index_sequence<70>()); }
    void add(CCObject* o, bool (*check)(CCObject*)) { objects.emplace_back(o, check); }
    template <size_t N>
    static bool checkPayload(CCObject* o)
    {
        return static_cast<Payload<N>*>(o)->intact();
    }
    bool intact() const
    {
        for (const auto& [o, check] : objects) {
            if (!check(o)) {
                return false;
            }
        }
        return true;
    }
    void release(size_t from, size_t step)
    {
        for (size_t i = from; i < objects.size(); i += step) {
            objects[i].first->release();
            objects[i].first = nullptr;
        }
        std::vector<std::pair<CCObject*, bool (*)(CCObject*)>> left;
        for (const auto& entry : objects) {
            if (entry.first) {
                left.push_back(entry);
            }
        }
        objects.swap(left);
    }
    std::vector<std::pair<CCObject*, bool (*)(CCObject*)>> objects;
};
} // namespace

// Freed objects' memory is taken again by the thread's later objects, and objects made on one
// thread may be freed on another: no object's contents change under another's.
TEST(ObjectMemory, ObjectsOfEverySizeKeepTheirContentsAsOthersComeAndGo)
{
    PayloadSet set;
    for (unsigned char round = 0; round < 6; ++round) {
        set.make(round);
        set.make(static_cast<unsigned char>(round + 100));
        ASSERT_TRUE(set.intact()) << "round " << int(round);
        set.release(round % 3, 3);
        ASSERT_TRUE(set.intact()) << "round " << int(round);
    }
    PayloadSet other;
    std::thread([&other] {
        other.make(7);
        other.make(8);
        other.release(0, 2);  // freed on the worker, then its thread ends
    }).join();
    set.make(9);
    ASSERT_TRUE(other.intact());
    ASSERT_TRUE(set.intact());
    other.release(0, 1);  // made on the worker, freed here
    set.make(10);
    EXPECT_TRUE(set.intact());
    set.release(0, 1);
}

// The block cache itself, in every build (objects use it outside sanitizer builds): a block
// holds the bytes asked for when it is taken again, what is kept is bounded, and a thread's
// blocks are its own and go back to the heap as it ends.
TEST(ObjectMemory, TheBlockCacheReusesBlocksWithinItsBounds)
{
    for (size_t size = 1; size <= 2048; size += 7) {
        void* p = object_blocks::take(size);
        std::memset(p, 0xA5, size);
        object_blocks::give(p, size);
        void* q = object_blocks::take(size);
        std::memset(q, 0x5A, size);  // a class too small shows as an overflow here
        object_blocks::give(q, size);
    }
    void* a = object_blocks::take(200);
    object_blocks::give(a, 200);
    EXPECT_EQ(object_blocks::take(200), a) << "the last block given is taken first";
    object_blocks::give(a, 200);

    const size_t keptBeforeOneClass = object_blocks::keptBytes();
    std::vector<void*> one;
    for (int i = 0; i < 3000; ++i) {
        one.push_back(object_blocks::take(24));
    }
    for (void* p : one) {
        object_blocks::give(p, 24);
    }
    const size_t oneClass = object_blocks::keptBytes() - keptBeforeOneClass;
    EXPECT_GT(oneClass, 0u);
    EXPECT_LE(oneClass, size_t(64 * 1024)) << "one size keeps at most 64 KB";

    std::vector<void*> many;
    for (int i = 0; i < 2000; ++i) {
        many.push_back(object_blocks::take(40 + (i % 60) * 16));
    }
    for (size_t i = 0; i < many.size(); ++i) {
        object_blocks::give(many[i], 40 + (i % 60) * 16);
    }
    EXPECT_LE(object_blocks::keptBytes(), size_t(512 * 1024)) << "all sizes keep at most 512 KB";

    size_t workerKept = 0;
    std::thread([&workerKept] {
        void* p = object_blocks::take(64);
        object_blocks::give(p, 64);
        workerKept = object_blocks::keptBytes();
    }).join();  // the worker's block goes back to the heap as it ends (the leak check sees it)
    EXPECT_GT(workerKept, 0u);
}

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

// A long run keeps the newest entries and message boxes, each text whole after the oldest go.
TEST(Log, LongRunsKeepTheNewestRecordsWhole)
{
    Log::setEchoLevel(LogLevel::Error);
    Log::clear();
    clearRecordedMessageBoxes();
    const int written = 100000 + 7;
    for (int n = 0; n < written; ++n) {
        const std::string id = std::to_string(n);
        Log::write(n % 2 ? LogLevel::Warn : LogLevel::Debug, "tag" + id, "entry " + id + std::string(n % 40, '.'));
        CCMessageBox(("box " + id).c_str(), n % 3 ? "Notice" : "");
    }
    Log::setEchoLevel(LogLevel::Info);
    std::vector<LogEntry> entries = Log::entries();
    std::vector<MessageBoxRecord> boxes = recordedMessageBoxes();
    // The log holds the boxes' lines too.
    ASSERT_EQ(entries.size(), 50000u + 14u);
    ASSERT_EQ(boxes.size(), 50007u);
    const int firstEntry = written - static_cast<int>(entries.size()) / 2;
    for (int n : {firstEntry, firstEntry + 1, written - 1}) {
        const std::string id = std::to_string(n);
        const LogEntry& e = entries[static_cast<size_t>(2 * (n - firstEntry))];
        EXPECT_EQ(e.level, n % 2 ? LogLevel::Warn : LogLevel::Debug);
        EXPECT_EQ(e.tag, "tag" + id);
        EXPECT_EQ(e.text, "entry " + id + std::string(n % 40, '.'));
        const MessageBoxRecord& b = boxes[static_cast<size_t>(n - (written - 50007))];
        EXPECT_EQ(b.text, "box " + id);
        EXPECT_EQ(b.title, n % 3 ? "Notice" : "");
    }
    EXPECT_TRUE(Log::contains("entry " + std::to_string(written - 2), LogLevel::Warn));
    EXPECT_FALSE(Log::contains("entry " + std::to_string(written - 1), LogLevel::Warn));  // below the level
    EXPECT_FALSE(Log::contains("entry " + std::to_string(firstEntry - 1) + "."));
    Log::clear();
    clearRecordedMessageBoxes();
    EXPECT_TRUE(Log::entries().empty());
    EXPECT_TRUE(recordedMessageBoxes().empty());
}
