#include "engine/core/CCDirector.h"

#include <algorithm>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCMainThreadQueue.h"
#include "engine/core/CCAction.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCKeypadDispatcher.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCScheduler.h"
#include "engine/core/CCTouch.h"
#include "engine/network/CCHttpClient.h"

namespace engine {

namespace {
CCDirector* g_director = nullptr;
}

CCDirector* CCDirector::sharedDirector()
{
    if (!g_director) {
        g_director = new CCDirector();
    }
    return g_director;
}

void CCDirector::resetDirector()
{
    if (g_director) {
        CCDirector* old = g_director;
        g_director = nullptr;
        old->release();
        CCAutoreleasePool::drainDefault();
    }
    CCEGLView::sharedOpenGLView()->reset();
}

CCDirector::CCDirector()
    : m_pScheduler(new CCScheduler()),
      m_pActionManager(new CCActionManager()),
      m_pTouchDispatcher(new CCTouchDispatcher()),
      m_pKeypadDispatcher(new CCKeypadDispatcher()),
      m_pobScenesStack(new CCArray())
{
}

CCDirector::~CCDirector()
{
    // Tear down the scenes while the director's services still exist.
    g_director = this;
    if (m_pRunningScene) {
        m_pRunningScene->onExit();
        m_pRunningScene->cleanup();
        m_pRunningScene->release();
        m_pRunningScene = nullptr;
    }
    CC_SAFE_RELEASE_NULL(m_pNextScene);
    m_pobScenesStack->release();
    m_pTouchDispatcher->removeAllDelegates();
    m_pScheduler->unscheduleAll();
    m_pActionManager->removeAllActions();
    CCAutoreleasePool::drainDefault();
    m_pTouchDispatcher->release();
    m_pKeypadDispatcher->release();
    m_pActionManager->release();
    m_pScheduler->release();
    g_director = nullptr;
}

void CCDirector::addTickHook(TickPhase phase, const std::string& name, std::function<void(float)> hook)
{
    removeTickHook(name);
    m_hooks.push_back({phase, name, std::move(hook)});
}

void CCDirector::removeTickHook(const std::string& name)
{
    m_hooks.erase(std::remove_if(m_hooks.begin(), m_hooks.end(), [&](const Hook& h) { return h.name == name; }),
                  m_hooks.end());
}

void CCDirector::tick(float dt)
{
    retain();  // a hook may reset the director
    m_fDeltaTime = dt;
    Clock::advance(dt);
    CCHttpClient::pumpMainThread();
    MainThreadQueue::drain();
    auto runHooks = [this](TickPhase phase, float step) {
        std::vector<Hook> hooks = m_hooks;
        for (const Hook& h : hooks) {
            if (h.phase == phase) {
                h.fn(step);
            }
        }
    };
    runHooks(TickPhase::Input, dt);
    if (m_bAnimating && !m_bPaused) {
        const float scaled = dt * m_pScheduler->getTimeScale();
        m_pScheduler->update(dt);
        m_pActionManager->update(scaled);
        runHooks(TickPhase::Timelines, scaled);
    }
    if (m_pNextScene || m_bPurgeDirectorInNextLoop) {
        setNextScene();
    }
    ++m_uTotalFrames;
    CCAutoreleasePool::drainDefault();
    release();
}

void CCDirector::setNextScene()
{
    if (m_bPurgeDirectorInNextLoop) {
        m_bPurgeDirectorInNextLoop = false;
        if (m_pRunningScene) {
            m_pRunningScene->onExitTransitionDidStart();
            m_pRunningScene->onExit();
            m_pRunningScene->cleanup();
            CC_SAFE_RELEASE_NULL(m_pRunningScene);
        }
        CC_SAFE_RELEASE_NULL(m_pNextScene);
        return;
    }
    CCScene* next = m_pNextScene;
    m_pNextScene = nullptr;
    bool runningIsTransition = dynamic_cast<CCTransitionScene*>(m_pRunningScene) != nullptr;
    bool newIsTransition = dynamic_cast<CCTransitionScene*>(next) != nullptr;
    if (next == m_pRunningScene) {
        next->release();
        return;
    }
    if (!newIsTransition && m_pRunningScene) {
        m_pRunningScene->onExitTransitionDidStart();
        m_pRunningScene->onExit();
        if (m_bSendCleanupToScene) {
            m_pRunningScene->cleanup();
        }
    }
    CC_SAFE_RELEASE(m_pRunningScene);
    m_pRunningScene = next;  // the reference held for m_pNextScene moves here
    if (!runningIsTransition) {
        m_pRunningScene->onEnter();
        m_pRunningScene->onEnterTransitionDidFinish();
    }
}

static void setNext(CCScene*& slot, CCScene* scene)
{
    CC_SAFE_RETAIN(scene);
    CC_SAFE_RELEASE(slot);
    slot = scene;
}

void CCDirector::runWithScene(CCScene* scene)
{
    if (!scene || m_pRunningScene) {
        return;
    }
    pushScene(scene);
    startAnimation();
}

void CCDirector::replaceScene(CCScene* scene)
{
    if (!scene) {
        return;
    }
    unsigned int n = m_pobScenesStack->count();
    if (n == 0) {
        m_pobScenesStack->addObject(scene);
    } else {
        m_pobScenesStack->replaceObjectAtIndex(n - 1, scene);
    }
    m_bSendCleanupToScene = true;
    setNext(m_pNextScene, scene);
}

void CCDirector::pushScene(CCScene* scene)
{
    if (!scene) {
        return;
    }
    m_bSendCleanupToScene = false;
    m_pobScenesStack->addObject(scene);
    setNext(m_pNextScene, scene);
}

void CCDirector::popScene()
{
    if (m_pobScenesStack->count() == 0) {
        return;
    }
    m_pobScenesStack->removeLastObject();
    if (m_pobScenesStack->count() == 0) {
        end();
        return;
    }
    m_bSendCleanupToScene = true;
    setNext(m_pNextScene, static_cast<CCScene*>(m_pobScenesStack->lastObject()));
}

void CCDirector::popToRootScene() { popToSceneStackLevel(1); }

void CCDirector::popToSceneStackLevel(int level)
{
    if (level <= 0) {
        end();
        return;
    }
    if (static_cast<unsigned int>(level) >= m_pobScenesStack->count()) {
        return;
    }
    while (m_pobScenesStack->count() > static_cast<unsigned int>(level)) {
        m_pobScenesStack->removeLastObject();
    }
    m_bSendCleanupToScene = true;
    setNext(m_pNextScene, static_cast<CCScene*>(m_pobScenesStack->lastObject()));
}

void CCDirector::end()
{
    m_bEnded = true;
    m_bPurgeDirectorInNextLoop = true;
    m_pobScenesStack->removeAllObjects();
}

CCEGLView* CCDirector::getOpenGLView() const { return CCEGLView::sharedOpenGLView(); }

void CCDirector::setOpenGLView(CCEGLView*) {}

CCSize CCDirector::getWinSize() const
{
    if (m_winSizeOverride.width > 0.f && m_winSizeOverride.height > 0.f) {
        return m_winSizeOverride;
    }
    return getOpenGLView()->getDesignResolutionSize();
}

CCSize CCDirector::getWinSizeInPixels() const { return getWinSize() * m_fContentScaleFactor; }

CCSize CCDirector::getVisibleSize() const { return getOpenGLView()->getVisibleSize(); }

CCPoint CCDirector::getVisibleOrigin() const { return getOpenGLView()->getVisibleOrigin(); }

CCPoint CCDirector::convertToGL(const CCPoint& viewPoint) const
{
    return CCPoint(viewPoint.x, getWinSize().height - viewPoint.y);
}

CCPoint CCDirector::convertToUI(const CCPoint& glPoint) const
{
    return CCPoint(glPoint.x, getWinSize().height - glPoint.y);
}

void CCDirector::pause() { m_bPaused = true; }

void CCDirector::resume() { m_bPaused = false; }

void CCDirector::addPurgeHook(const std::string& name, std::function<void()> hook)
{
    for (auto& h : m_purgeHooks) {
        if (h.first == name) {
            h.second = std::move(hook);
            return;
        }
    }
    m_purgeHooks.emplace_back(name, std::move(hook));
}

void CCDirector::purgeCachedData()
{
    ++m_uPurgeCount;
    for (auto& h : m_purgeHooks) {
        h.second();
    }
}

} // namespace engine
