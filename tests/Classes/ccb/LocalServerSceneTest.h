#pragma once
// A scene test whose requests go through libcurl to the local game server, which checks every
// signature, as player 10001.

#include <fstream>
#include <string>

#include "Classes/ccb/SceneTest.h"
#include "Classes/common/CommonTest.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/KvHttpClient.h"
#include "engine/network/CCHttpClient.h"
#include "support/LocalGameServer.h"

namespace ccb_test {

class LocalServerSceneTest : public SceneTest {
protected:
    // False (the test is skipped) without node. moreSettings: further members of the
    // server's settings file (",\"key\":value ...").
    bool startServer(const std::string& moreSettings = "")
    {
        using testing_support::TestSettings;
        if (!testing_support::LocalGameServer::nodeAvailable()) {
            return false;
        }
        KvSettings::set(KvSetting::UserIdCryptKey, std::string(TestSettings::kFileKey));
        KvSettings::set(KvSetting::UserIdRequestKey, std::string(TestSettings::kRequestKey));
        KvSettings::set(KvSetting::ScramblerOffset, int64_t{TestSettings::kScramblerOffset});
        std::string settings = host.writable().file("server-settings.json");
        std::ofstream(settings) << "{\"userIdCryptKey\":\"" << TestSettings::kFileKey << "\",\"userIdRequestKey\":\""
                                << TestSettings::kRequestKey << "\",\"scramblerOffset\":"
                                << TestSettings::kScramblerOffset << ",\"sidSalt\":\"SaltForTest\"" << moreSettings
                                << "}";
        EXPECT_TRUE(server.start(settings));
        KvSettings::set(KvSetting::ServerDomain, server.domain());
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        engine::CCHttpClient::destroyInstance();  // the real transport instead of the fake
        return server.running();
    }
    void TearDown() override
    {
        KvHttpClient::purgeSharedKvHttpClient();
        engine::CCHttpClient::destroyInstance();
        server.stop();
        KvCommon::clearUserId();
    }

    testing_support::LocalGameServer server;
};

} // namespace ccb_test
