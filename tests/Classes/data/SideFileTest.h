#pragma once
// A fresh engine with its own writable folder and known side-file masks.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/KvSettings.h"
#include "support/TestHost.h"

namespace testing_support {

struct SideFileMasks {
    static constexpr uint32_t kInt = 0x1234abcdu;
    static constexpr int kBool = 0x5c;
    static constexpr int kString = 0x3a;
    static constexpr uint32_t kLongHigh = 0x0f1e2d3cu;
    static constexpr uint32_t kLongLow = 0x8899aabbu;

    static void install()
    {
        KvSettings::set(KvSetting::SideFileIntMask, int64_t{kInt});
        KvSettings::set(KvSetting::SideFileBoolMask, int64_t{kBool});
        KvSettings::set(KvSetting::SideFileStringMask, int64_t{kString});
        KvSettings::set(KvSetting::SideFileLongHighMask, int64_t{kLongHigh});
        KvSettings::set(KvSetting::SideFileLongLowMask, int64_t{kLongLow});
    }
};

class SideFileTest : public ::testing::Test {
protected:
    SideFileTest()
    {
        KvSettings::reset();
        SideFileMasks::install();
    }
    ~SideFileTest() override { KvSettings::reset(); }

    TestHost host;
};

} // namespace testing_support
