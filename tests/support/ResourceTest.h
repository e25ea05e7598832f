#pragma once
// A test fixture with a fresh host whose resources are searched for in a temporary folder
// (missing files raise no message box).

#include <gtest/gtest.h>

#include "support/TestHost.h"

namespace testing_support {

class ResourceTest : public ::testing::Test {
protected:
    ResourceTest()
    {
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({res.path()});
        engine::CCFileUtils::sharedFileUtils()->setPopupNotify(false);
    }

    TestHost host;
    TempDir res;
};

} // namespace testing_support
