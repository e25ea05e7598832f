// The start-up scenes against the local game server: the title's server address and token
// check, the tap, and the boot's login that stores the account and opens the asset download.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Classes/ccb/SceneTest.h"
#include "Classes/common/CommonTest.h"
#include "ccb/scene/top/CCBSceneTopLogin.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "data/KvHttpClient.h"
#include "engine/core/CCTouchInput.h"
#include "engine/network/CCHttpClient.h"
#include "shell/PublisherSdk.h"
#include "support/LocalGameServer.h"

namespace ccb_test {
namespace {

using namespace engine;
using testing_support::LocalGameServer;
using testing_support::TestSettings;

class StartEndToEndTest : public SceneTest {
protected:
    void SetUp() override
    {
        if (!LocalGameServer::nodeAvailable()) {
            GTEST_SKIP() << "node is not installed";
        }
        KvSettings::set(KvSetting::UserIdCryptKey, std::string(TestSettings::kFileKey));
        KvSettings::set(KvSetting::UserIdRequestKey, std::string(TestSettings::kRequestKey));
        KvSettings::set(KvSetting::ScramblerOffset, int64_t{TestSettings::kScramblerOffset});
        std::string settings = host.writable().file("server-settings.json");
        std::ofstream(settings) << "{\"userIdCryptKey\":\"" << TestSettings::kFileKey << "\",\"userIdRequestKey\":\""
                                << TestSettings::kRequestKey << "\",\"scramblerOffset\":"
                                << TestSettings::kScramblerOffset << ",\"sidSalt\":\"SaltForTest\"}";
        ASSERT_TRUE(server.start(settings));
        KvSettings::set(KvSetting::ServerDomain, server.domain());
        engine::CCHttpClient::destroyInstance();  // the real transport instead of the fake

        SceneFileWriter title("CCBSceneTopLogin");
        title.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_ccbTouchStart"));
        title.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, "_ccloginNode0"));
        write(title, "CCBSceneTopLogin.ccbi");
        SceneFileWriter boot("CCBSceneBoot");
        boot.addSequence("SceneIn", 0.2f);
        boot.addSequence("SceneOut", 0.2f);
        boot.autoplay("SceneIn");
        write(boot, "CCBSceneBoot.ccbi");
        writeScene("CCBSceneAssetsDownload.ccbi");
        CCBSceneTopLogin::login_m_initializeSound = true;
        engine::CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        res.write("Published-iOS-EN/interface/scene/CCBSceneAssetsDownload.ccbi",
                  testing_support::readTextFile(res.file("interface/scene/CCBSceneAssetsDownload.ccbi")));
        res.write("Published-iOS-VN/interface/scene/CCBSceneAssetsDownload.ccbi",
                  testing_support::readTextFile(res.file("interface/scene/CCBSceneAssetsDownload.ccbi")));
    }
    void TearDown() override
    {
        KvHttpClient::purgeSharedKvHttpClient();
        engine::CCHttpClient::destroyInstance();
        server.stop();
        KvCommon::clearUserId();
    }
    void write(const SceneFileWriter& writer, const std::string& name)
    {
        std::vector<unsigned char> bytes = writer.bytes();
        res.write("interface/scene/" + name, std::string(bytes.begin(), bytes.end()));
    }
    CCBSceneTopLogin* openTitle()
    {
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneTopLogin.ccbi"), nullptr, nullptr));
        return CCBSceneTopLogin::sharedInstance();
    }
    // Ticks in real time until the condition holds.
    template <class F>
    bool waitFor(F done)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            host.tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }

    LocalGameServer server;
};

TEST_F(StartEndToEndTest, AKnownTokenLeadsFromTheTitleThroughTheBootToTheAssetDownload)
{
    shell::PublisherSdk::state().loginToken = "token+with&odd=chars";  // arrives as one value
    CCBSceneTopLogin* title = openTitle();
    ASSERT_NE(title, nullptr);
    engine::CCNode* prompt = static_cast<engine::CCNode*>(title->getChildren()->objectAtIndex(0));
    ASSERT_TRUE(waitFor([&] { return prompt->isVisible(); })) << "the token was accepted";
    engine::TouchInput::began(1, engine::CCPoint(160, 240));
    engine::TouchInput::ended(1, engine::CCPoint(160, 240));
    ASSERT_TRUE(waitFor([&] { return currentScene() == "CCBSceneAssetsDownload.ccbi"; })) << currentScene();
    EXPECT_EQ(KvCommon::getUserId(), "100000004");
    EXPECT_EQ(DungeonClearInfo::getCurrentLanguage(), 2);
    KvCommon::clearUserId();
    KvCommon::loadUserKeyData();
    EXPECT_EQ(KvCommon::getUserId(), "100000004") << "kept in the key file";
}

TEST_F(StartEndToEndTest, AnUnknownTokenShowsTheLoginButtons)
{
    shell::PublisherSdk::state().loginToken = "nobody";
    CCBSceneTopLogin* title = openTitle();
    ASSERT_NE(title, nullptr);
    engine::CCNode* group = static_cast<engine::CCNode*>(title->getChildren()->objectAtIndex(1));
    ASSERT_TRUE(waitFor([&] { return group->isVisible(); }));
    EXPECT_TRUE(openDialogs(host.director()->getRunningScene()).empty());
}

} // namespace
} // namespace ccb_test
