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
      m_pobScenesStack(new CCArray()),
      m_pDeparted(new CCArray())
{
}

CCDirector::~CCDirector()
{
    // Tear down the scenes while the director's services still exist.
    g_director = this;
    CC_SAFE_RELEASE_NULL(m_pNextScene);
    clearStack();
    cleanUpDeparted();
    leaveRunningScene();
    m_pobScenesStack->release();
    m_pDeparted->release();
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
    // Like the scheduler, handed-over work waits while the loop is stopped and then runs in order.
    const bool looping = m_bAnimating && !m_bPaused;
    if (looping) {
        CCHttpClient::pumpMainThread();
        MainThreadQueue::drain();
    }
    auto runHooks = [this](TickPhase phase, float step) {
        std::vector<Hook> hooks = m_hooks;
        for (const Hook& h : hooks) {
            if (h.phase == phase) {
                h.fn(step);
            }
        }
    };
    runHooks(TickPhase::Input, dt);
    if (looping) {
        const float scaled = dt * m_pScheduler->getTimeScale();
        m_pScheduler->update(dt);
        m_pActionManager->update(scaled);
        runHooks(TickPhase::Timelines, scaled);
    }
    switchScenes();
    ++m_uTotalFrames;
    CCAutoreleasePool::drainDefault();
    release();
}

void CCDirector::switchScenes()
{
    cleanUpDeparted();
    if (m_bPurgeDirectorInNextLoop) {
        m_bPurgeDirectorInNextLoop = false;
        CC_SAFE_RELEASE_NULL(m_pNextScene);
        leaveRunningScene();
        return;
    }
    CCScene* next = m_pNextScene;  // the reference held for it moves on or is released
    m_pNextScene = nullptr;
    auto* fade = dynamic_cast<CCTransitionScene*>(m_pRunningScene);
    if (fade && (!next || next == fade->getInScene())) {
        // Nothing else was asked for: the fade runs on, or ends when its time is up.
        CC_SAFE_RELEASE(next);
        if (fade->isDone()) {
            finishFade(fade);
        }
        return;
    }
    if (!next || next == m_pRunningScene) {
        CC_SAFE_RELEASE(next);
        return;
    }
    startScene(next);
}

void CCDirector::cutShortRunningFade()
{
    auto* fade = dynamic_cast<CCTransitionScene*>(m_pRunningScene);
    if (!fade) {
        return;
    }
    fade->cutShort();
    cleanUpIfOffStack(fade->getOutScene());
    m_pRunningScene = fade->getInScene();
    m_pRunningScene->retain();
    fade->release();
}

void CCDirector::startScene(CCScene* next)
{
    cutShortRunningFade();
    CCScene* current = m_pRunningScene;
    auto* fade = dynamic_cast<CCTransitionScene*>(next);
    if (fade && fade->getInScene() == current) {
        next->release();  // a fade to the scene shown already: nothing changes
        return;
    }
    if (fade) {
        // The scene shown now is the one that fades out; it leaves when the fade ends.
        fade->setOutScene(current);
    } else if (current) {
        current->onExitTransitionDidStart();
        current->onExit();
        cleanUpIfOffStack(current);
    }
    m_pRunningScene = next;
    CC_SAFE_RELEASE(current);
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void CCDirector::finishFade(CCTransitionScene* fade)
{
    m_pRunningScene = fade->getInScene();
    m_pRunningScene->retain();
    fade->onExit();  // the outgoing scene exits and the incoming scene's entry finishes
    fade->cleanup();
    cleanUpIfOffStack(fade->getOutScene());
    fade->release();
}

void CCDirector::leaveRunningScene()
{
    cutShortRunningFade();
    if (CCScene* current = m_pRunningScene) {
        current->onExitTransitionDidStart();
        current->onExit();
        cleanUpIfOffStack(current);
        m_pRunningScene = nullptr;
        current->release();
    }
}

void CCDirector::cleanUpIfOffStack(CCScene* scene)
{
    if (scene && !m_pobScenesStack->containsObject(scene)) {
        scene->cleanup();
    }
}

void CCDirector::noteDeparture(CCScene* scene)
{
    if (scene && !m_pDeparted->containsObject(scene)) {
        m_pDeparted->addObject(scene);
    }
}

void CCDirector::cleanUpDeparted()
{
    if (m_pDeparted->count() == 0) {
        return;
    }
    CCArray* departed = m_pDeparted;
    m_pDeparted = new CCArray();
    // The running scene and a fade's scenes are left by the switch itself.
    auto* fade = dynamic_cast<CCTransitionScene*>(m_pRunningScene);
    for (CCObject* o : departed->data()) {
        auto* scene = static_cast<CCScene*>(o);
        const bool shown = scene == m_pRunningScene || (fade && (scene == fade->getInScene() || scene == fade->getOutScene()));
        if (!shown && !m_pobScenesStack->containsObject(scene)) {
            scene->cleanup();
        }
    }
    departed->release();
}

void CCDirector::clearStack()
{
    for (CCObject* o : m_pobScenesStack->data()) {
        noteDeparture(static_cast<CCScene*>(o));
    }
    m_pobScenesStack->removeAllObjects();
}

static void setNext(CCScene*& slot, CCScene* scene)
{
    CC_SAFE_RETAIN(scene);
    CC_SAFE_RELEASE(slot);
    slot = scene;
}

// What the stack holds for a scene asked for: a fade's incoming scene stands for the fade.
static CCScene* stackEntryFor(CCScene* scene)
{
    auto* fade = dynamic_cast<CCTransitionScene*>(scene);
    return fade ? fade->getInScene() : scene;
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
        m_pobScenesStack->addObject(stackEntryFor(scene));
    } else {
        noteDeparture(static_cast<CCScene*>(m_pobScenesStack->lastObject()));
        m_pobScenesStack->replaceObjectAtIndex(n - 1, stackEntryFor(scene));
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
    m_pobScenesStack->addObject(stackEntryFor(scene));
    setNext(m_pNextScene, scene);
}

void CCDirector::popScene()
{
    if (m_pobScenesStack->count() == 0) {
        return;
    }
    noteDeparture(static_cast<CCScene*>(m_pobScenesStack->lastObject()));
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
        noteDeparture(static_cast<CCScene*>(m_pobScenesStack->lastObject()));
        m_pobScenesStack->removeLastObject();
    }
    m_bSendCleanupToScene = true;
    setNext(m_pNextScene, static_cast<CCScene*>(m_pobScenesStack->lastObject()));
}

void CCDirector::end()
{
    m_bEnded = true;
    m_bPurgeDirectorInNextLoop = true;
    clearStack();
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
