// The development stopwatch and the boxed time value.

#include <gtest/gtest.h>

#include "common/CCTime_t.h"
#include "common/KvBenchMark.h"
#include "engine/base/CCDictionary.h"
#include "support/TestHost.h"

TEST(KvBenchMark, EntriesHoldTheProcessClockUntilCleared)
{
    testing_support::TestHost host;
    KvBenchMark::allclear();
    KvBenchMark::end("never started");
    ASSERT_EQ(KvBenchMark::m_startTimeTbl.count("never started"), 1u);
    EXPECT_EQ(KvBenchMark::m_startTimeTbl["never started"], 0);

    host.advance(1.f);
    KvBenchMark::start("load");
    long first = KvBenchMark::m_startTimeTbl["load"];
    EXPECT_GT(first, 0);
    host.advance(1.f);
    KvBenchMark::start("load");
    EXPECT_GT(KvBenchMark::m_startTimeTbl["load"], first);
    KvBenchMark::clear("load");
    EXPECT_EQ(KvBenchMark::m_startTimeTbl.count("load"), 0u);
    KvBenchMark::allclear();
    EXPECT_TRUE(KvBenchMark::m_startTimeTbl.empty());
}

TEST(CCTime_t, ACopiedDictionarySharesTheTimeObject)
{
    testing_support::TestHost host;
    engine::CCDictionary* friendRecord = engine::CCDictionary::create();
    friendRecord->setObject(CCTime_t::create(1374530000), "friend_active");
    engine::CCDictionary* copy = engine::CCDictionary::createWithDictionary(friendRecord);
    auto* t = dynamic_cast<CCTime_t*>(copy->objectForKey("friend_active"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getTime(), 1374530000);
    EXPECT_EQ(t, friendRecord->objectForKey("friend_active"));
}
