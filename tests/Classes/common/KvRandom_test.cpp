#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/KvCommon.h"
#include "common/KvRandom.h"
#include "support/TestHost.h"

namespace {

std::vector<int> draws(long seed, int n)
{
    KvRandom::setSeed(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(KvRandom::next());
    }
    return out;
}

TEST(KvRandomTest, SeedKeepsTheLow31Bits)
{
    KvRandom::setSeed(-1);
    EXPECT_EQ(KvRandom::getSeed(), 2147483647);
    KvRandom r(0x180000005L);
    EXPECT_EQ(KvRandom::getSeed(), 5);
}

TEST(KvRandomTest, TheSameSeedGivesTheSameSequenceOfNonNegativeValues)
{
    std::vector<int> a = draws(12345, 2000);
    EXPECT_EQ(a, draws(12345, 2000));
    EXPECT_NE(a, draws(12346, 2000));
    for (int v : a) {
        ASSERT_GE(v, 0);
    }
    // Every step is one shared state: an instance adds nothing of its own.
    KvRandom::setSeed(-1);
    int first = KvRandom::next();
    EXPECT_GE(first, 0);
    EXPECT_EQ(KvRandom::getSeed(), first);
}

TEST(KvRandomTest, TheDefaultConstructorSeedsWithTheUnixTime)
{
    testing_support::TestHost host;  // wall clock fixed at 2026-01-01 00:00:00 UTC
    KvRandom r;
    EXPECT_EQ(KvRandom::getSeed(), 1767225600);
}

TEST(KvRandomTest, RandValueStaysInItsRangeEvenForTheWholeIntRange)
{
    KvRandom::setSeed(99);
    for (int i = 0; i < 500; ++i) {
        int v = KvCommon::getRandValue(3, 5);
        ASSERT_TRUE(v >= 3 && v <= 5) << v;
        ASSERT_GE(KvCommon::getRandValue(0, 2147483647), 0);
    }
    EXPECT_EQ(KvCommon::getRandValue(4, 4), 4);
    EXPECT_EQ(KvCommon::getRandValue(4, 3), 4);  // an empty range draws nothing sensible: its start
}

} // namespace
