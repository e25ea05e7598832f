#pragma once
// The fixture of the run tests that start the channel peer on the channel's fixed port: one
// local game server and the peer. A suite derived from it is named "...ChannelRunTest", which
// gives its tests that port's one lock (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <string>

#include "support/LocalGameServer.h"
#include "support/TestPaths.h"

namespace testing_support {

class ChannelRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!LocalGameServer::nodeAvailable()) {
            GTEST_SKIP() << "node is not installed";
        }
        ASSERT_TRUE(server.start(sourceDir() + "/config/settings.json"));
        ASSERT_TRUE(peer.startScript("pvp/channel.js", {"--port", "13560"}));
    }
    void TearDown() override
    {
        peer.stop();
        server.stop();
    }

    LocalGameServer server;
    LocalGameServer peer;  // the channel peer
};

} // namespace testing_support
