#pragma once
// The fixture of the run tests that start the channel peer: one local game server and the peer,
// each on its own free port. A host of such a test gets the peer's port in its settings
// (HostRun(server, peer.port())).
// It is the base of every "...ChannelRunTest" suite; a host gets the peer's port as the setting
// "channelPort". The peer checks every message's signature against the devices the server
// bound, as the run command starts the two.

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
        ASSERT_TRUE(server.start(sourceDir() + "/config/settings.json", {"--devices", devices.file("devices.json")}));
        ASSERT_TRUE(peer.startScript("pvp/channel.js", {"--devices", devices.file("devices.json")}));
    }
    void TearDown() override
    {
        peer.stop();
        server.stop();
    }

    TempDir devices;  // the devices the server bound, whose signatures the peer accepts
    LocalGameServer server;
    LocalGameServer peer;  // the channel peer
};

} // namespace testing_support
