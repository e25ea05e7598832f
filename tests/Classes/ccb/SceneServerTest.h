#pragma once
// A scene test against the local game server: the server started with the test values of
// the built-in secrets, the client pointed at it over the real transport, and a wait that ticks
// the director one frame at a time, each frame only once every transfer in flight has finished,
// so that a reply reaches the game on the frame after its request however slow the machine is.

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Classes/ccb/SceneTest.h"
#include "Classes/common/CommonTest.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCMainThreadQueue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/network/CCHttpClient.h"
#include "engine/network/CurlHttpTransport.h"
#include "engine/platform/CCFileUtils.h"
#include "support/LocalGameServer.h"
#include "support/TestPaths.h"

namespace ccb_test {

class SceneServerTest : public SceneTest {
protected:
    void SetUp() override
    {
        using testing_support::TestSettings;
        if (!testing_support::LocalGameServer::nodeAvailable()) {
            GTEST_SKIP() << "node is not installed";
        }
        KvSettings::set(KvSetting::UserIdCryptKey, std::string(TestSettings::kFileKey));
        KvSettings::set(KvSetting::UserIdRequestKey, std::string(TestSettings::kRequestKey));
        KvSettings::set(KvSetting::ScramblerOffset, int64_t{TestSettings::kScramblerOffset});
        std::string settings = host.writable().file("server-settings.json");
        std::ofstream(settings) << "{\"userIdCryptKey\":\"" << TestSettings::kFileKey << "\",\"userIdRequestKey\":\""
                                << TestSettings::kRequestKey << "\",\"scramblerOffset\":"
                                << TestSettings::kScramblerOffset << ",\"sidSalt\":\"SaltForTest\""
                                << moreServerSettings() << "}";
        ASSERT_TRUE(server.start(settings, moreServerArgs()));
        KvSettings::set(KvSetting::ServerDomain, server.domain());
        engine::CCHttpClient::destroyInstance();  // the real transport instead of the fake
    }
    // The sample pack before the test's own files, the server's master data and save, and the
    // save's user as the client's.
    void useServerFixtures()
    {
        using testing_support::readTextFile;
        using testing_support::sourceDir;
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths(
            {testing_support::packDir() + "/Published-iOS-EN/", res.path()});
        loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
        loadSave(readTextFile(sourceDir() + "/server/fixtures/savedata.json"));
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
    }
    // Further members of the server's settings file (",\"key\":value ...").
    virtual std::string moreServerSettings() const { return ""; }
    // Further arguments of the server ("--test-mode").
    virtual std::vector<std::string> moreServerArgs() const { return {}; }
    void TearDown() override
    {
        KvHttpClient::purgeSharedKvHttpClient();
        engine::CCHttpClient::destroyInstance();
        server.stop();
        KvCommon::clearUserId();
    }
    // Ticks until the condition holds; false after 20 s of wall time. The game's time a wait
    // takes does not follow the wall clock: before each frame the transfers in flight finish.
    template <class F>
    bool waitFor(F done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            finishTransfers(deadline);
            host.tick();
        }
        return true;
    }
    // Waits (in wall time, until the deadline) while the real transport has a transfer whose
    // result has not reached the main thread's queue, or work on another thread is running.
    static void finishTransfers(std::chrono::steady_clock::time_point deadline)
    {
        engine::CCHttpClient* client = engine::CCHttpClient::getInstance();
        if (dynamic_cast<engine::CurlHttpTransport*>(client->getTransport()) == nullptr) {
            return;  // a test's own transport answers in the game's time
        }
        while ((client->pendingCount() > engine::MainThreadQueue::pending() || engine::MainThreadQueue::working() > 0) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Posts the body to the path as the client does and answers the reply's JSON (null when
    // none came within the wait).
    picojson::value post(const std::string& path, picojson::object body)
    {
        struct Catcher : engine::CCNode {
            void onReply(engine::CCNode*, void* response)
            {
                root = KvHttpResponseData(static_cast<engine::CCHttpResponse*>(response)).getRoot();
                done = true;
            }
            picojson::value root;
            bool done = false;
        };
        auto* catcher = new Catcher;
        KvHttpClient::sharedKvHttpClient()->request(path.c_str(), &body, catcher, callfuncND_selector(Catcher::onReply));
        const bool answered = waitFor([&] { return catcher->done; });
        picojson::value out = answered ? catcher->root : picojson::value();
        catcher->release();
        return out;
    }
    // The running scene's layer when it is a T, else null.
    template <class T>
    static T* running()
    {
        engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
        return scene && scene->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<engine::CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }

    testing_support::LocalGameServer server;
};

} // namespace ccb_test
