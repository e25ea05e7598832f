#pragma once
// A fresh engine, shell and settings for one test of the common classes, with known test
// values for the built-in secrets.

#include <gtest/gtest.h>

#include <string>

#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "support/ScopedShell.h"
#include "support/TestHost.h"

namespace testing_support {

struct TestSettings {
    static constexpr const char* kFileKey = "FileKeyForTests0";
    static constexpr const char* kRequestKey = "RequestKeyTests1";
    static constexpr int kScramblerOffset = 5;
    static constexpr int kTipsOffset = 7;
    static constexpr int kTipsReplacement = 0x33;
};

class CommonTest : public ::testing::Test {
protected:
    CommonTest()
    {
        KvSettings::reset();
        KvSettings::set(KvSetting::UserIdCryptKey, std::string(TestSettings::kFileKey));
        KvSettings::set(KvSetting::UserIdRequestKey, std::string(TestSettings::kRequestKey));
        KvSettings::set(KvSetting::ScramblerOffset, int64_t{TestSettings::kScramblerOffset});
        KvSettings::set(KvSetting::TipsOffset, int64_t{TestSettings::kTipsOffset});
        KvSettings::set(KvSetting::TipsReplacementByte, int64_t{TestSettings::kTipsReplacement});
        KvCommon::clearUserId();
        KvCommon::setServerMode(0);
        KvCommon::setZepEnv(0);
        KvCommon::setAddressFlag(0);
    }
    ~CommonTest() override
    {
        KvCommon::clearUserId();
        KvSettings::reset();
    }

    std::string writablePath(const std::string& name) const { return host.writable().file(name); }

    TestHost host;
    ScopedShell shell;
};

} // namespace testing_support
