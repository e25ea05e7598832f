// Start-up and the lifecycle of the game application: the launch steps, the first scene, and
// what the background and foreground do to the sound and the running scene.

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "LaunchTest.h"
#include "ccb/scene/top/CCBSceneAgreement.h"
#include "ccb/scene/top/CCBSceneTopLogin.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/KvRandom.h"
#include "engine/core/CCTouchInput.h"
#include "shell/ShellBridge.h"
#include "support/FakeHttp.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCLayer.h"
#include "engine/textures/CCTexture2D.h"
#include "shell/DeviceServices.h"

namespace {

using testing_support::LaunchTest;

class GameApplicationLaunch : public LaunchTest {};

TEST_F(GameApplicationLaunch, opensTheAgreementWhenNoUserIdIsStored)
{
    launch();
    EXPECT_NE(dynamic_cast<CCBSceneAgreement*>(runningLayer()), nullptr);
}

TEST_F(GameApplicationLaunch, opensTheTitleWithLoginWhenAUserIdIsStored)
{
    KvCommon::setUserId("123456789");
    ASSERT_TRUE(KvCommon::saveUserKeyData());
    KvCommon::clearUserId();  // the launch reads it back from the key file
    launch();
    EXPECT_EQ(KvCommon::getUserId(), "123456789");
    EXPECT_NE(dynamic_cast<CCBSceneTopLogin*>(runningLayer()), nullptr);
}

// The first scene gets the scene manager's sound tick, so the title's music leaves
// "preparing" and its poll sees it playing; once it has ended the back key is ignored.
TEST_F(GameApplicationLaunch, theFirstTitleOfALaunchPlaysItsMusic)
{
    testing_support::ScopedFakeHttp http;
    resources.write("Published-iOS/sound/Android/preinstall.acb",
                    shell::AudioKit::formatBank({{"bg_0001", 0, 1000, false}}));
    KvCommon::setUserId("123456789");
    ASSERT_TRUE(KvCommon::saveUserKeyData());
    KvCommon::clearUserId();
    launch();
    auto* title = dynamic_cast<CCBSceneTopLogin*>(runningLayer());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "CCBSceneTopLogin.ccbi");
    host.advance(0.6f);
    EXPECT_TRUE(CriManager::sharedCriManager()->playingBGM());
    EXPECT_EQ(title->getMusicState(), 1) << "seen playing on two polls";
    EXPECT_FALSE(title->isReplayPending());
    host.advance(1.f);
    EXPECT_TRUE(title->isReplayPending()) << "the cue ended and its replay is scheduled";
    host.advance(1.f);
    shell::ShellBridge::clearCalls();
    engine::TouchInput::pressBack();
    for (const shell::ShellCall& call : shell::ShellBridge::calls()) {
        EXPECT_NE(call.method, "confirmFinishApplication");
    }
}

TEST_F(GameApplicationLaunch, searchesThe31PathsInOrderWithTheTwoResolutionFolders)
{
    launch();
    const std::string cache = engine::CCFileUtils::sharedFileUtils()->getWritablePath();
    std::vector<std::string> expected = {"Published-iOS-EN", "builtin", "html", cache, cache};
    for (const char* sub : {"", "data", "font", "images", "sound", "interface", "interface/dialog",
                            "interface/effect", "interface/monster", "interface/obj", "interface/scene",
                            "interface/sceneparts", "interface/worldmap"}) {
        expected.push_back(std::string("Published-iOS-EN/") + sub);
        expected.push_back(cache + "Published-iOS-EN/" + sub);
    }
    ASSERT_EQ(expected.size(), 31u);
    EXPECT_EQ(engine::CCFileUtils::sharedFileUtils()->getSearchPaths(), expected);
    EXPECT_EQ(engine::CCFileUtils::sharedFileUtils()->getSearchResolutionsOrder(),
              (std::vector<std::string>{"resources-iphonehd/", "resources-auto/"}));
    EXPECT_FALSE(engine::CCFileUtils::sharedFileUtils()->isPopupNotify());
}

TEST_F(GameApplicationLaunch, setsUpTheViewTheClockTheSoundAndTheSeed)
{
    launch();
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCEGLView* view = engine::CCEGLView::sharedOpenGLView();
    EXPECT_EQ(KvRandom::getSeed(), static_cast<int>(engine::Clock::wallSeconds() & 0x7fffffff));
    EXPECT_EQ(director->getOpenGLView(), view);
    EXPECT_EQ(director->getProjection(), engine::kCCDirectorProjection2D);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 2.f);
    EXPECT_TRUE(view->getDesignResolutionSize().equals(engine::CCSize(320, 480)));
    EXPECT_EQ(view->getResolutionPolicy(), engine::kResolutionShowAll);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(engine::CCTexture2D::defaultAlphaPixelFormat(), engine::kCCTexture2DPixelFormat_RGBA4444);
    EXPECT_FALSE(director->isDepthTest());

    EXPECT_TRUE(shell::AudioKit::initialized());
    EXPECT_EQ(shell::AudioKit::registeredAcf(), "Published-iOS/sound/Android/quorvath.acf");
    EXPECT_EQ(shell::AudioKit::loadedBanks(),
              (std::vector<std::string>{"Published-iOS/sound/Android/preinstall.acb"}));
    EXPECT_EQ(shell::AudioKit::playerCount(), 3);
}

TEST_F(GameApplicationLaunch, aMissingFirstSceneFileLeavesAnEmptySceneRunning)
{
    engine::CCFileUtils::sharedFileUtils()->setResourceRoot(host.writable().path());
    launch();
    ASSERT_NE(engine::CCDirector::sharedDirector()->getRunningScene(), nullptr);
    EXPECT_EQ(runningLayer(), nullptr);
}

// Another app's music and the one model that gets no background notices.
struct ReturnCase {
    const char* device;
    bool otherMusic;
    bool soundResumes;
    bool notices;
};

void PrintTo(const ReturnCase& c, std::ostream* out)
{
    *out << c.device << (c.otherMusic ? " with" : " without") << " another app's music";
}

std::string returnCaseName(const ::testing::TestParamInfo<ReturnCase>& info)
{
    std::string device;
    for (const char* p = info.param.device; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            device += *p;
        }
    }
    return device + (info.param.otherMusic ? "_withOtherMusic" : "_withoutOtherMusic");
}

class GameApplicationLifecycle : public LaunchTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(GameApplicationLifecycle, pausesTheSoundAndResumesItUnlessAnotherAppPlaysMusic)
{
    const ReturnCase c = GetParam();
    shell::DeviceServices::state().modelName = c.device;
    launch();
    const int stops = static_cast<int>(shell::AudioKit::callsTo("criAtomEx_StopSound_ANDROID").size());

    app->applicationDidEnterBackground();
    EXPECT_FALSE(engine::CCDirector::sharedDirector()->isAnimating());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shell::AudioKit::player(i).paused) << i;
    }
    EXPECT_EQ(shell::AudioKit::soundStopped(), c.notices);

    shell::DeviceServices::state().musicActive = c.otherMusic;
    app->applicationWillEnterForeground();
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->isAnimating());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shell::AudioKit::player(i).paused, !c.soundResumes) << i;
    }
    EXPECT_EQ(GameApplication::stopFlagByMusic, !c.soundResumes);
    EXPECT_FALSE(shell::AudioKit::soundStopped());
    EXPECT_EQ(static_cast<int>(shell::AudioKit::callsTo("criAtomEx_StopSound_ANDROID").size()) - stops,
              c.notices ? 1 : 0);
    EXPECT_EQ(shell::AudioKit::callsTo("criAtomEx_StartSound_ANDROID").size(), c.notices ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Devices, GameApplicationLifecycle,
                         ::testing::Values(ReturnCase{"HOST-01", false, true, true},
                                           ReturnCase{"HOST-01", true, false, true},
                                           ReturnCase{"SC-06D", false, true, false},
                                           ReturnCase{"SC-06D", true, true, false}),
                         returnCaseName);

// A scene layer that counts the notices it gets.
class CountingSceneLayer : public CCBSceneLayer {
public:
    CREATE_FUNC(CountingSceneLayer);
    void onApplicationPause() override { ++pauses; }
    void onApplicationResume() override { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};

class GameApplicationForwarding : public LaunchTest {};

TEST_F(GameApplicationForwarding, tellsOnlyASceneLayerThatIsTheRunningScenesFirstChild)
{
    launch();
    struct Case {
        const char* layout;
        bool first;  // the counting layer is the first child
        bool plainFirst;
    };
    for (const Case& c : {Case{"scene layer first", true, false}, Case{"plain layer first", false, true}}) {
        SCOPED_TRACE(c.layout);
        engine::CCScene* scene = engine::CCScene::create();
        if (c.plainFirst) {
            scene->addChild(engine::CCLayer::create());
        }
        CountingSceneLayer* layer = CountingSceneLayer::create();
        scene->addChild(layer);
        engine::CCDirector::sharedDirector()->replaceScene(scene);
        host.tick();

        app->applicationDidEnterBackground();
        app->applicationWillEnterForeground();
        app->applicationDidBecomeActive();
        EXPECT_EQ(layer->pauses, c.first ? 1 : 0);
        EXPECT_EQ(layer->resumes, c.first ? 1 : 0);
    }

    engine::CCDirector::sharedDirector()->replaceScene(engine::CCScene::create());
    host.tick();
    app->applicationWillResignActive();  // a scene with no children: nothing to tell
    app->applicationDidBecomeActive();
}

} // namespace
