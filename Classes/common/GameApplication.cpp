#include "common/GameApplication.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "ccb/CCBCustomClassLoaderLibrary.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/scene/pvp/CCBScenePvpRealTimeBattleMenu.h"
#include "ccb/scene/top/CCBSceneTopLogin.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/KvRandom.h"
#include "common/KvSettings.h"
#include "common/MyStoreHandler.h"
#include "common/ResourceManager.h"
#include "data/BadgeData.h"
#include "data/FriendList.h"
#include "data/KvSaveDataManager.h"
#include "data/ShownLevels.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/textures/CCTexture2D.h"
#include "platform/android/MusicManager.h"
#include "shell/EntryPoints.h"

namespace {

const char* const kTag = "GameApplication";

const float kDesignWidth = 320.f;
const float kDesignHeight = 480.f;
const float kResourceWidth = 640.f;  // the "resources-iphonehd/" pictures
const float kResourceHeight = 960.f;
const char* const kResourceDirectory = "resources-iphonehd/";
const char* const kEditionFolder = "Published-iOS-EN";
const char* const kEditionSubFolders[] = {
    "",          "data",           "font",           "images",           "sound",
    "interface", "interface/dialog", "interface/effect", "interface/monster", "interface/obj",
    "interface/scene", "interface/sceneparts", "interface/worldmap",
};
// This model gets no background or foreground notices for the sound kit, and its sound comes
// back even while another app plays music.
const char* const kNoSoundNoticeDevice = "SC-06D";

void step(const char* text) { engine::Log::write(engine::LogLevel::Info, kTag, text); }

float contentScaleFactor() { return std::min(kResourceWidth / kDesignWidth, kResourceHeight / kDesignHeight); }

bool getsSoundNotices() { return KvCommon::getDeviceString() != kNoSoundNoticeDevice; }

// The scene layer shown now, if the running scene's first child is one.
CCBSceneLayer* runningSceneLayer()
{
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) {
        return nullptr;
    }
    return dynamic_cast<CCBSceneLayer*>(scene->getChildren()->objectAtIndex(0));
}

// Made by the platform glue and alive for the rest of the process, as on the phone, where the
// process ends without destroying it. A second start of the glue (tests) makes a new current
// application and leaves the earlier one unused.
void createApplication()
{
    static std::vector<GameApplication*>* made = new std::vector<GameApplication*>();
    made->push_back(new GameApplication());
}

// The host links the whole library, so this runs when the library loads.
const bool g_registered = (GameApplication::registerEntryPoints(), true);

} // namespace

bool GameApplication::stopFlagByMusic = false;

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() { CriManager::sharedCriManager()->unInitializeADX(); }

bool GameApplication::applicationDidFinishLaunching()
{
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCEGLView* view = engine::CCEGLView::sharedOpenGLView();
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();

    startStoreHandler();
    KvRandom::setSeed(static_cast<long>(engine::Clock::wallSeconds()));
    step("launch: random seed from the clock");

    director->setOpenGLView(view);
    director->setProjection(engine::kCCDirectorProjection2D);

    std::vector<std::string> searchPaths = {kEditionFolder, "builtin"};
    std::vector<std::string> resolutions = {kResourceDirectory};
    director->setContentScaleFactor(contentScaleFactor());
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::kResolutionShowAll);
    step("launch: design resolution 320 x 480, shown whole");

    const std::string cachePath = KvCommon::getCachePath();
    searchPaths.push_back("html");
    searchPaths.push_back(cachePath);
    searchPaths.push_back(KvCommon::getDocumentPath());
    const std::string edition = std::string(kEditionFolder) + "/";
    for (const char* sub : kEditionSubFolders) {
        searchPaths.push_back(edition + sub);
        searchPaths.push_back(cachePath + edition + sub);
    }
    files->setSearchPaths(searchPaths);
    director->setContentScaleFactor(contentScaleFactor());
    resolutions.push_back("resources-auto/");
    files->setSearchResolutionsOrder(resolutions);
    files->setPopupNotify(false);
    engine::Log::writef(engine::LogLevel::Info, kTag, "launch: %zu search paths, resolution folders %s then %s",
                        searchPaths.size(), resolutions[0].c_str(), resolutions[1].c_str());

    KvMacro::sharedInstance();
    KvMacro::loadMonsterData("data-en/Monsters.csv");
    step("launch: English name table");

    director->setAnimationInterval(1.0 / 60.0);
    CCBCustomClassLoaderLibrary::sharedCustomClassLoaderLibrary()->registerCustomClassLoader();
    step("launch: frame interval 1/60 s, scene-file loaders registered");

    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    save->loadOptionData();
    save->loadTopMessage();
    step("launch: options and top message");

    ResourceManager::sharedSoundManager()->settingSound();
    CriManager::sharedCriManager()->initializeADX();
    step("launch: sound settings, sound runtime started");

    KvCommon::loadUserKeyData();
    engine::CCTexture2D::setDefaultAlphaPixelFormat(engine::kCCTexture2DPixelFormat_RGBA4444);
    director->setDepthTest(false);

    const char* first = KvCommon::getUserId().empty() ? "interface/scene/CCBSceneAgreement.ccbi"
                                                      : "interface/scene/CCBSceneTopLogin.ccbi";
    engine::Log::writef(engine::LogLevel::Info, kTag, "launch: user key loaded, first scene %s", first);
    // Built by the scene manager so the first scene gets the sound tick, the request watchdog
    // and its name like every later one.
    engine::CCScene* scene = CCBSceneManager::sharedCCBSceneManager()->createScene(first, nullptr, nullptr);
    director->runWithScene(scene ? scene : engine::CCScene::create());

    KvCommon::getConfigValue();
    step("launch: publisher configuration fetched");
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    engine::CCDirector::sharedDirector()->stopAnimation();
    CriManager::sharedCriManager()->pause();
    if (getsSoundNotices()) {
        CriManager::sharedCriManager()->enterBackground();
    }
    applicationWillResignActive();
    if (m_storeHandler) {
        m_storeHandler->applicationDidEnterBackground();
    }
}

void GameApplication::applicationWillEnterForeground()
{
    engine::CCDirector::sharedDirector()->startAnimation();
    if (MusicManager::isMusicActive() && getsSoundNotices()) {
        stopFlagByMusic = true;  // the lock-screen glue resumes the sound later
    } else {
        CriManager::sharedCriManager()->resume();
        stopFlagByMusic = false;
    }
    if (getsSoundNotices()) {
        CriManager::sharedCriManager()->enterForeground();
    }
}

void GameApplication::applicationWillResignActive()
{
    if (CCBSceneLayer* layer = runningSceneLayer()) {
        layer->onApplicationPause();
    }
}

void GameApplication::applicationDidBecomeActive()
{
    if (CCBSceneLayer* layer = runningSceneLayer()) {
        layer->onApplicationResume();
    }
}

void GameApplication::startStoreHandler() {}

void GameApplication::registerEntryPoints()
{
    (void)g_registered;
    using shell::EntryPointTable;
    using shell::EntryPoints;
    EntryPoints::set(&EntryPointTable::createApplication, createApplication);
    EntryPoints::set(&EntryPointTable::startQuest, [] { CCBSceneQuestMap::startQuestFromHost(); });
    EntryPoints::set(&EntryPointTable::pvpCodeEntry,
                     [](bool host) { return CCBScenePvpRealTimeBattleMenu::openCodeDialogFromHost(host); });
    EntryPoints::set(&EntryPointTable::openScene, [](const std::string& file) {
        CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
        const char* path = scenes->getSceneFilePath(file.c_str());
        if (file.empty() || file.find("..") != std::string::npos || !path ||
            !engine::CCFileUtils::sharedFileUtils()->isFileExist(
                engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(path))) {
            return false;
        }
        scenes->openScene(file.c_str(), nullptr, nullptr);
        return true;
    });
    EntryPoints::set(&EntryPointTable::openDialogs, [] {
        std::string titles;
        std::function<void(engine::CCNode*)> visit = [&](engine::CCNode* node) {
            if (auto* dialog = dynamic_cast<DialogObj*>(node); dialog && dialog->isOpen()) {
                auto* title = dynamic_cast<DialogItemTextObj*>(dialog->getObjFromitemId("title"));
                titles += std::string(title ? title->getString() : "(untitled)") + "\n";
            }
            for (unsigned i = 0; i < node->getChildrenCount(); ++i) {
                visit(static_cast<engine::CCNode*>(node->getChildren()->objectAtIndex(i)));
            }
        };
        if (engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene()) {
            visit(scene);
        }
        return titles;
    });
    EntryPoints::set(&EntryPointTable::saveState, []() -> std::string {
        KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
        if (!save->isLoaded()) {
            return "";
        }
        const std::string scheme = KvSettings::getText(KvSetting::UrlScheme);
        const std::string domain = KvCommon::getServerMode() != 0 ? KvSettings::getText(KvSetting::StagingServerDomain)
                                                                  : KvSettings::getText(KvSetting::ServerDomain);
        picojson::object state;
        state["save"] = save->tree();
        state["stamina"] = picojson::value(static_cast<double>(save->getStamina()));
        state["server"] = picojson::value((scheme.empty() ? std::string("http") : scheme) + "://" + domain);
        state["usrId"] = picojson::value(KvCommon::getUserId());
        // What the screens show beside the save: the mail badge and the levels the result
        // screens showed. The badge not while the mailbox shows: an answered friend request
        // leaves its list at once, and the mailbox counts the badge again when it leaves.
        if (CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() != "CCBSceneFriendsMailbox.ccbi") {
            state["newmail"] = picojson::value(static_cast<double>(BadgeData::getNewMailCount()));
        }
        picojson::object levels;
        for (const auto& [id, shown] : ShownLevels::all()) {
            levels[std::to_string(id)] = picojson::value(picojson::object{
                {"lv", picojson::value(static_cast<double>(shown.level))},
                {"exp", picojson::value(static_cast<double>(shown.exp))}});
        }
        state["shown levels"] = picojson::value(levels);
        // The friends the kept list counts, while it is fresh (a stale one is fetched again
        // before a friend screen shows it).
        if (!FriendList::is_update()) {
            state["friend count"] = picojson::value(static_cast<double>(FriendList::p_friendlist.size()));
        }
        // The league record, once a league reply has filled it.
        const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
        if (league && league->getFirstUpdate()) {
            picojson::object pvp;
            pvp["rating"] = picojson::value(static_cast<double>(league->leaguePoint));
            pvp["win"] = picojson::value(static_cast<double>(league->getWinCount()));
            pvp["lose"] = picojson::value(static_cast<double>(league->getLoseCount()));
            pvp["tickets"] = picojson::value(static_cast<double>(league->ticketCount));
            state["pvp"] = picojson::value(pvp);
        }
        return picojson::value(state).serialize();
    });
    // Java_com_mornet_pdkt_jni_MornetMobile_*: the publisher login's results.
    EntryPoints::set(&EntryPointTable::MornetMobile_goNextScene, [] { CCBSceneTopLogin::GoNextScene(); });
    EntryPoints::set(&EntryPointTable::MornetMobile_setLoginButtonsTouchEnabled, [] {
        if (CCBSceneTopLogin* title = CCBSceneTopLogin::sharedInstance()) {
            title->androidLoginFailed();
        } else {
            engine::Log::write(engine::LogLevel::Info, kTag, "login failed with no title on screen: dropped");
        }
    });
    EntryPoints::set(&EntryPointTable::MornetMobile_saveLoginData, [](const std::string& token, int platform) {
        CCBSceneTopLogin::saveLoginData(token.c_str(), platform);
    });
    // The screen lock ended: other music keeps the sound stopped, else it resumes.
    EntryPoints::set(&EntryPointTable::KeyGuardManageUtil_musicResume, [](bool musicActive) {
        if (musicActive) {
            stopFlagByMusic = true;
        } else {
            CriManager::sharedCriManager()->resume();
        }
    });
    // Java_com_veltrix_Android_1torvamax_Quorvath_nativeFinish: the activity finishes the app.
    EntryPoints::set(&EntryPointTable::Quorvath_nativeFinish, [] { engine::CCDirector::sharedDirector()->end(); });
}
