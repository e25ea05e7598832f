// The native entry points the shell calls, reached through the shell stand-ins, and a run of
// the headless host that launches the application from the sample resource pack.

#include <sstream>
#include <string>

#include "LaunchTest.h"
#include "ccb/scene/CCBSceneBoot.h"
#include "engine/platform/CCUserDefault.h"
#include "shell/DeviceServices.h"
#include "shell/EntryPoints.h"
#include "shell/PublisherSdk.h"
#include "shell/driver/HeadlessHost.h"
#include "support/TestLog.h"

namespace {

using testing_support::LaunchTest;

class GameEntryPoints : public LaunchTest {
protected:
    GameEntryPoints() { GameApplication::registerEntryPoints(); }
};

TEST_F(GameEntryPoints, thePlatformGlueMakesTheGameApplication)
{
    auto create = shell::EntryPoints::get(&shell::EntryPointTable::createApplication);
    ASSERT_TRUE(create);
    create();
    EXPECT_NE(dynamic_cast<GameApplication*>(engine::CCApplication::sharedApplication()), nullptr);
}

TEST_F(GameEntryPoints, publisherLoginResultsNeedNoTitleOnScreen)
{
    launch();  // the agreement: no title on screen
    testing_support::ScopedLogCapture log;
    shell::PublisherSdk::fireSaveLoginData("token-1", 3);
    shell::PublisherSdk::fireSetLoginButtonsTouchEnabled();
    host.tick();
    engine::CCUserDefault* settings = engine::CCUserDefault::sharedUserDefault();
    EXPECT_FALSE(settings->getStringForKey("aToken").empty());
    EXPECT_EQ(settings->getStringForKey("aToken").find("token-1"), std::string::npos) << "stored sealed";
    EXPECT_EQ(settings->getIntegerForKey("aPlatformENum"), 3);
    ASSERT_FALSE(settings->flushes().empty());
    EXPECT_EQ(settings->flushes().back().at("aToken"), settings->getStringForKey("aToken"));
    EXPECT_TRUE(log.contains("login failed with no title on screen"));

    shell::PublisherSdk::fireGoNextScene();
    host.tick(2);
    EXPECT_NE(dynamic_cast<CCBSceneBoot*>(runningLayer()), nullptr);
}

TEST_F(GameEntryPoints, theEndOfTheScreenLockResumesTheSoundUnlessOtherMusicPlays)
{
    launch();
    auto resume = shell::EntryPoints::get(&shell::EntryPointTable::KeyGuardManageUtil_musicResume);
    ASSERT_TRUE(resume);
    GameApplication::stopFlagByMusic = false;
    resume(true);
    EXPECT_TRUE(GameApplication::stopFlagByMusic);
    CriManager::sharedCriManager()->pause();
    resume(true);
    EXPECT_TRUE(shell::AudioKit::player(0).paused) << "other music keeps it stopped";
    resume(false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(shell::AudioKit::player(i).paused) << i;
    }
}

TEST_F(GameEntryPoints, theActivityFinishingTheAppEndsTheDirector)
{
    shell::DeviceServices::fireNativeFinish();
    EXPECT_FALSE(engine::CCDirector::sharedDirector()->isEnded()) << "handed to the main thread first";
    host.tick();
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->isEnded());
}

TEST_F(GameEntryPoints, theHostLaunchesTheGameFromTheSampleResources)
{
    resources.write("script.txt", "0.2 background\n0.3 foreground\n");
    shell::HostOptions options;
    options.writablePath = host.writable().path();
    options.resourcePath = resources.path();
    options.scriptPath = resources.file("script.txt");
    options.seconds = 0.5;
    std::ostringstream transcript;
    EXPECT_EQ(shell::HeadlessHost::run(options, transcript), 0);
    CriManager::sharedCriManager()->unInitializeADX();  // the host's application stays alive

    const std::string out = transcript.str();
    for (const char* line : {"criAtomEx_Initialize_ANDROID", "criAtomEx_RegisterAcfFile",
                             "Published-iOS/sound/Android/preinstall.acb", "launch  finished",
                             "CCBSceneAgreement", "criAtomExPlayer_Pause", "criAtomEx_StopSound_ANDROID",
                             "criAtomEx_StartSound_ANDROID", "ran 30 frames"}) {
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    }
    EXPECT_EQ(out.find("placeholder"), std::string::npos) << out;
}

} // namespace
