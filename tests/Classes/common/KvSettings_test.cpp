#include <gtest/gtest.h>

#include <cstdlib>

#include "common/KvSettings.h"
#include "support/TestLog.h"
#include "support/TestPaths.h"

using testing_support::ScopedLogCapture;
using testing_support::TempDir;

namespace {

const KvSetting kAll[] = {KvSetting::UserIdCryptKey, KvSetting::UserIdRequestKey, KvSetting::ScramblerOffset,
                          KvSetting::TipsOffset, KvSetting::TipsReplacementByte, KvSetting::PublisherAppId,
                          KvSetting::PublisherItemId};

class KvSettingsTest : public ::testing::Test {
protected:
    ~KvSettingsTest() override
    {
        unsetenv(KvSettings::kPathVariable);
        KvSettings::reset();
    }
    TempDir dir;
};

TEST_F(KvSettingsTest, TheRepositoryDevelopmentFileGivesEverySetting)
{
    ScopedLogCapture log;
    ASSERT_TRUE(KvSettings::load(testing_support::sourceDir() + "/config/settings.json"));
    for (const char* optional : {"channelFallbackHost", "shareLinePrefix", "shareTweetPrefix"}) {
        EXPECT_FALSE(log.contains(optional)) << optional;  // left out, and no fault
    }
    for (KvSetting s : kAll) {
        EXPECT_TRUE(KvSettings::has(s)) << static_cast<int>(s);
    }
    EXPECT_EQ(KvSettings::getText(KvSetting::UserIdCryptKey).size(), 16u);
    // The ids the publisher and the server know.
    EXPECT_EQ(KvSettings::getNumber(KvSetting::PublisherAppId), 100023);
    EXPECT_EQ(KvSettings::getNumber(KvSetting::PublisherItemId), 6666);
}

TEST_F(KvSettingsTest, InvalidValuesStayUnsetAndAreNamedButNeverShown)
{
    dir.write("s.json", R"({"userIdCryptKey": "short-secret-x", "userIdRequestKey": 1234567890123456,
                           "scramblerOffset": 256, "tipsOffset": 113, "tipsReplacementByte": 0})");
    ScopedLogCapture log;
    ASSERT_TRUE(KvSettings::load(dir.file("s.json")));

    EXPECT_FALSE(KvSettings::has(KvSetting::UserIdCryptKey));  // wrong length
    EXPECT_FALSE(KvSettings::has(KvSetting::UserIdRequestKey));  // not text
    EXPECT_FALSE(KvSettings::has(KvSetting::ScramblerOffset));  // not a byte
    EXPECT_FALSE(KvSettings::has(KvSetting::TipsReplacementByte));  // must be non-zero
    EXPECT_EQ(KvSettings::getNumber(KvSetting::TipsOffset), 113);
    EXPECT_EQ(KvSettings::getText(KvSetting::UserIdCryptKey), "");
    EXPECT_EQ(KvSettings::getNumber(KvSetting::ScramblerOffset), 0);

    EXPECT_TRUE(log.contains("userIdCryptKey"));
    EXPECT_TRUE(log.contains("scramblerOffset"));
    // An optional setting is named when its value is wrong, not when it is absent.
    EXPECT_FALSE(log.contains("channelFallbackHost"));
    dir.write("t.json", R"({"shareLinePrefix": ""})");
    ASSERT_TRUE(KvSettings::load(dir.file("t.json")));
    EXPECT_TRUE(log.contains("shareLinePrefix", engine::LogLevel::Error));
    EXPECT_FALSE(log.contains("shareTweetPrefix"));
    EXPECT_FALSE(log.contains("short-secret-x"));
    EXPECT_FALSE(log.contains("1234567890123456"));
}

TEST_F(KvSettingsTest, AnUnreadableFileLeavesEverythingUnset)
{
    dir.write("broken.json", "{\"userIdCryptKey\": ");
    dir.write("array.json", "[1, 2]");
    dir.write("huge.json", "{\"tipsOffset\": 1e400}");
    for (const char* name : {"missing.json", "broken.json", "array.json", "huge.json"}) {
        KvSettings::set(KvSetting::TipsOffset, int64_t{9});
        ScopedLogCapture log;
        EXPECT_FALSE(KvSettings::load(dir.file(name))) << name;
        EXPECT_FALSE(KvSettings::has(KvSetting::TipsOffset)) << name;
        EXPECT_TRUE(log.contains(name, engine::LogLevel::Error)) << name;
    }
}

TEST_F(KvSettingsTest, TheFirstReadLoadsTheFileTheEnvironmentNames)
{
    dir.write("env.json", R"({"scramblerOffset": 77})");
    setenv(KvSettings::kPathVariable, dir.file("env.json").c_str(), 1);
    KvSettings::reset();
    EXPECT_EQ(KvSettings::getNumber(KvSetting::ScramblerOffset), 77);

    // An injected value is used as it is and nothing is read over it.
    KvSettings::reset();
    KvSettings::set(KvSetting::ScramblerOffset, int64_t{3});
    EXPECT_EQ(KvSettings::getNumber(KvSetting::ScramblerOffset), 3);
    EXPECT_FALSE(KvSettings::has(KvSetting::TipsOffset));
}

} // namespace
