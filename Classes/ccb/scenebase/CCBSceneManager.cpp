#include "ccb/scenebase/CCBSceneManager.h"

#include <cstring>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/SceneServices.h"
#include "data/KvHttpClient.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/android/ActivityIndicator.h"

using namespace engine;

namespace {

const char* const kSceneFolderPrefix = SCENE_FOLDER "/";

// A scene's name: its path below the scene folder.
std::string sceneNameOf(const char* path)
{
    std::string name = path ? path : "";
    if (name.compare(0, std::strlen(kSceneFolderPrefix), kSceneFolderPrefix) == 0) {
        name.erase(0, std::strlen(kSceneFolderPrefix));
    }
    return name;
}

std::string fileNameOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

const float CCBSceneManager::kSoundTickInterval = 0.02f;
const float CCBSceneManager::kWatchdogInterval = 0.1f;

CCBSceneManager* CCBSceneManager::sharedCCBSceneManager()
{
    static CCBSceneManager* shared = new CCBSceneManager();
    return shared;
}

const char* CCBSceneManager::getSceneFilePath(const char* fileName)
{
    std::string name = fileName ? fileName : "";
    if (name.compare(0, std::strlen(kSceneFolderPrefix), kSceneFolderPrefix) == 0) {
        m_pathBuffer = name;
    } else {
        m_pathBuffer = std::string(SCENE_FOLDER) + "/" + name;
    }
    return m_pathBuffer.c_str();
}

CCNode* CCBSceneManager::readCCBFromFile(const char* path)
{
    auto* reader = new CCBReader(CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
    // A file that cannot be read is logged once, by the reader.
    CCNode* node = reader->readNodeGraphFromFile(path ? path : "", nullptr, CCDirector::sharedDirector()->getWinSize());
    reader->release();
    return node;
}

void CCBSceneManager::purgeTextures()
{
    // The levels of the purge are not known: what no scene uses any more goes.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
}

CCScene* CCBSceneManager::createScene(const char* path, const char* timeline, CCObject* parameter)
{
    purgeTextures();
    CCNode* root = readCCBFromFile(path);
    if (!root) {
        return nullptr;
    }
    CCScene* scene = CCScene::create();
    if (timeline && timeline[0] != '\0') {
        scene->setUserObject(CCString::create(timeline));
    }
    scene->addChild(root);
    const std::string name = sceneNameOf(path);
    if (auto* layer = dynamic_cast<CCBSceneLayer*>(root)) {
        layer->setSceneName(name.c_str());
        layer->setPrevSceneName(m_currentSceneName.c_str());
        layer->setSceneParameter(parameter);
        addHistory(name);
        m_currentSceneName = name;
    }
    m_lastChangePush = false;
    scene->schedule([](float dt) { SceneServices::soundTick(dt); }, "soundTick", kSoundTickInterval);
    if (fileNameOf(name) != ASSETS_DOWNLOAD_SCENE) {
        scene->schedule([](float dt) { KvHttpClient::sharedKvHttpClient()->checkRequestTime(dt); },
                        "checkRequestTime", kWatchdogInterval);
    }
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    ActivityIndicator::setPosition(win.width / 2, win.height / 2);
    return scene;
}

void CCBSceneManager::addHistory(const std::string& name)
{
    // A name equal to the one before the last is a step back.
    if (m_history.size() >= 3 && m_history[m_history.size() - 2] == name) {
        m_history.pop_back();
        return;
    }
    m_history.push_back(name);
    if (m_history.size() > kHistoryMax) {
        m_history.erase(m_history.begin());
    }
}

void CCBSceneManager::beginChange()
{
    CCDirector* director = CCDirector::sharedDirector();
    const bool stillPending = m_pendingScene && director->getNextScene() == m_pendingScene;
    if (stillPending) {
        m_history = m_beforePending.history;
        m_currentSceneName = m_beforePending.currentSceneName;
        m_lastChangePush = m_beforePending.lastChangePush;
    } else {
        m_beforePending = Snapshot{m_history, m_currentSceneName, m_lastChangePush};
    }
    CC_SAFE_RELEASE_NULL(m_pendingScene);
}

void CCBSceneManager::showScene(CCScene* scene, bool push)
{
    if (!scene) {
        return;
    }
    CCDirector* director = CCDirector::sharedDirector();
    if (push) {
        director->pushScene(scene);
    } else {
        director->replaceScene(scene);
    }
    m_lastChangePush = push;
    m_pendingScene = scene;
    m_pendingScene->retain();
}

void CCBSceneManager::openScene(const char* fileName, const char* timeline, CCObject* parameter)
{
    beginChange();
    showScene(createScene(getSceneFilePath(fileName), timeline, parameter), false);
}

void CCBSceneManager::openSceneByFullPath(const char* path, const char* timeline, CCObject* parameter)
{
    beginChange();
    showScene(createScene(path, timeline, parameter), false);
}

void CCBSceneManager::pushScene(const char* fileName, const char* timeline, CCObject* parameter)
{
    beginChange();
    showScene(createScene(getSceneFilePath(fileName), timeline, parameter), true);
}

void CCBSceneManager::sceneEntered(CCBSceneLayer* scene)
{
    if (scene->getSceneName().empty() || scene->getSceneName() == m_currentSceneName) {
        return;
    }
    // Back from below a pushed scene: the pushed one is the scene it follows now.
    scene->setPrevSceneName(m_currentSceneName.c_str());
    m_currentSceneName = scene->getSceneName();
}

void CCBSceneManager::reset()
{
    m_history.clear();
    m_currentSceneName.clear();
    m_lastChangePush = false;
    CC_SAFE_RELEASE_NULL(m_pendingScene);
    m_beforePending = Snapshot();
}
