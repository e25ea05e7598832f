#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/KvCommon.h"
#include "data/ReadWriteBytes.h"
#include "data/ReadWriteBytesXOR.h"
#include "engine/base/CCClock.h"
#include "support/GameDataTest.h"

namespace {

using testing_support::GameDataTest;

class KvCommonClockTest : public GameDataTest {
protected:
    bool fileExists(const char* name) { return testing_support::readTextFile(host.writable().file(name)).size() > 0; }
    void removeFile(const char* name) { std::remove(host.writable().file(name).c_str()); }
};

TEST_F(KvCommonClockTest, ServerClockCarriesForwardFromTheLastServerTime)
{
    engine::Clock::setWallClockBase(500 * 1000LL);
    EXPECT_EQ(KvCommon::getServerClock(), 500);  // nothing received: the local clock
    KvCommon::setServerClock(1000);
    engine::Clock::advance(10);
    EXPECT_EQ(KvCommon::getUnixTime(), 510);
    EXPECT_EQ(KvCommon::getServerClock(), 1010);
    // Times past 2038 stay 64-bit.
    KvCommon::setServerClock(4102444800LL);
    engine::Clock::advance(5);
    EXPECT_EQ(KvCommon::getServerClock(), 4102444805LL);
    // A time of 0 or below counts as none received.
    KvCommon::setServerClock(0);
    EXPECT_EQ(KvCommon::getServerClock(), KvCommon::getUnixTime());
    KvCommon::setServerClock(-7);
    EXPECT_EQ(KvCommon::getServerClock(), KvCommon::getUnixTime());
}

TEST_F(KvCommonClockTest, StaminaHealClockWorksTheSameWay)
{
    engine::Clock::setWallClockBase(2000 * 1000LL);
    EXPECT_EQ(KvCommon::getStaminaHealClock(), 2000);
    KvCommon::setStaminaHealClock(100);
    engine::Clock::advance(30);
    EXPECT_EQ(KvCommon::getStaminaHealClock(), 130);
    EXPECT_EQ(KvCommon::getServerClock(), 2030);  // the server clock is separate
}

TEST_F(KvCommonClockTest, MillisecondsAreTheLowBitsOfTheCount)
{
    engine::Clock::setWallClockBase(123456);
    float a = KvCommon::getTimeMilliSeconds();
    EXPECT_FLOAT_EQ(a, 123456.f);
    engine::Clock::advance(0.25);
    EXPECT_FLOAT_EQ(KvCommon::getTimeMilliSeconds() - a, 250.f);
    // A wall clock of today wraps at 32 bits.
    engine::Clock::setWallClockBase(1767225600123LL);
    EXPECT_FLOAT_EQ(KvCommon::getTimeMilliSeconds(), static_cast<float>(static_cast<uint32_t>(1767225600373ULL)));
}

TEST_F(KvCommonClockTest, GameDayBeginsAtFourInTokyo)
{
    const int64_t midnightUtc = 1767225600;  // 2026-01-01 00:00 UTC = 09:00 in UTC+9
    int64_t day = KvCommon::getGameDay(midnightUtc);
    EXPECT_EQ(day, (midnightUtc + 5 * 3600) / 86400);
    EXPECT_EQ(KvCommon::getGameDay(midnightUtc + 19 * 3600 - 1), day);  // 03:59:59 the next morning
    EXPECT_EQ(KvCommon::getGameDay(midnightUtc + 19 * 3600), day + 1);  // 04:00:00
    EXPECT_EQ(KvCommon::getGameDay(midnightUtc - 5 * 3600), day);       // 04:00 that morning
    EXPECT_EQ(KvCommon::getGameDay(midnightUtc - 5 * 3600 - 1), day - 1);
    EXPECT_EQ(KvCommon::getGameDay(-5 * 3600 - 1), -1);  // before the epoch rounds down
}

TEST_F(KvCommonClockTest, TopMessageRules)
{
    // "none" for a message that is already empty changes nothing and writes nothing.
    KvCommon::setTopMessage("none", "none", "d1", "d2");
    EXPECT_FALSE(fileExists("003.bin"));
    EXPECT_EQ(save()->getSaveTopMessage().top_message_future_development_date, "");

    KvCommon::setTopMessage("New maps soon", "", "2026-01-01", "x");
    EXPECT_TRUE(fileExists("003.bin"));
    EXPECT_EQ(KvCommon::getTopMessageFutureDevelopment(), "New maps soon");
    EXPECT_EQ(KvCommon::getTopMessageFromSupport(), "");
    EXPECT_EQ(save()->getSaveTopMessage().top_message_from_support_date, "");  // "" keeps the message

    // The same text and date again: no write.
    removeFile("003.bin");
    KvCommon::setTopMessage("New maps soon", "", "2026-01-01", "");
    EXPECT_FALSE(fileExists("003.bin"));
    // A new date alone is a change.
    KvCommon::setTopMessage("New maps soon", "", "2026-01-02", "");
    EXPECT_TRUE(fileExists("003.bin"));

    // "none" empties a message and stores its date; the file holds what memory holds.
    KvCommon::setTopMessage("none", "Thanks!", "2026-02-01", "2026-02-02");
    EXPECT_EQ(KvCommon::getTopMessageFutureDevelopment(), "");
    SaveTopMessage read;
    ASSERT_EQ(save()->getTopMessageFromLocalStrage(&read), ReadWriteBytes::kRead);
    EXPECT_EQ(read.top_message_future_development, "");
    EXPECT_EQ(read.top_message_future_development_date, "2026-02-01");
    EXPECT_EQ(read.top_message_from_support, "Thanks!");
    EXPECT_EQ(read.top_message_from_support_date, "2026-02-02");
}

TEST_F(KvCommonClockTest, ParamVersionIsWrittenOnlyWhenItChanges)
{
    KvCommon::setParamVersion("");
    EXPECT_FALSE(fileExists("000.bin"));
    KvCommon::setParamVersion("20260101");
    EXPECT_EQ(KvCommon::getParamVersion(), "20260101");
    EXPECT_TRUE(fileExists("000.bin"));
    removeFile("000.bin");
    KvCommon::setParamVersion("20260101");
    EXPECT_FALSE(fileExists("000.bin"));
    SaveOptionData read;
    KvCommon::setParamVersion("20260102");
    ASSERT_EQ(save()->getOptionDataFromLocalStrage(&read), ReadWriteBytes::kRead);
    EXPECT_EQ(read.paramVersion, "20260102");
}

TEST_F(KvCommonClockTest, ServerFlags)
{
    KvCommon::setAllowMaxLvIncrease(true);
    EXPECT_FALSE(KvCommon::getAllowMaxLvIncrease());  // the raised cap is off on this client
    EXPECT_EQ(KvCommon::getRealMaxLevel(50, 3), 50);
    KvCommon::setAllowMaxLvIncrease(false);
    KvCommon::setStepupKeepLevel(true);
    EXPECT_TRUE(KvCommon::getStepupKeepLevel());
    KvCommon::setStepupKeepLevel(false);
    KvCommon::setAreaSixteenEnabled(2);
    EXPECT_TRUE(KvCommon::isAreaSixteenEnabled());
    KvCommon::setAreaSixteenEnabled(0);
    EXPECT_FALSE(KvCommon::isAreaSixteenEnabled());
}

} // namespace
