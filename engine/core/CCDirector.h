#pragma once
// The director: owns the scheduler, action manager and dispatchers, keeps the scene stack and
// runs one frame per tick(dt). Order inside a tick:
//   1. advance the clocks, let transports hand over due answers, run work posted to the
//      main thread, then the input hooks;
//   2. the scheduler (timers and per-frame updates);
//   3. the actions, in start order;
//   4. the timeline hooks;
//   5. switch to the scene the last stack operation named, if any, or end a fade whose time
//      is up;
//   6. drain the autorelease pool.
// Stack operations take effect at once; the running scene changes only in step 5. A fade
// (CCTransitionScene) runs in place of its incoming scene, which is what the stack holds. A
// change asked for during a fade cuts it short: its outgoing scene exits at once, and its
// incoming scene counts as the scene running. Every scene that entered exits once when it
// leaves, and is cleaned up then unless it is still on the stack (covered by a push); scenes
// that left the stack without running are cleaned up at the next switch.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/CCArray.h"
#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"

namespace engine {

class CCScene;
class CCTransitionScene;
class CCScheduler;
class CCActionManager;
class CCTouchDispatcher;
class CCKeypadDispatcher;
class CCEGLView;

enum ccDirectorProjection { kCCDirectorProjection2D, kCCDirectorProjection3D, kCCDirectorProjectionCustom,
                            kCCDirectorProjectionDefault = kCCDirectorProjection3D };

enum class TickPhase { Input, Timelines };

class CCDirector : public CCObject {
public:
    static CCDirector* sharedDirector();
    // Tears the director down and builds a fresh one (tests and the host between runs).
    static void resetDirector();

    void tick(float dt);
    // A service stepped every tick at the given phase; the name replaces an earlier hook.
    void addTickHook(TickPhase phase, const std::string& name, std::function<void(float)> hook);
    void removeTickHook(const std::string& name);

    // Scene stack.
    void runWithScene(CCScene* scene);
    void replaceScene(CCScene* scene);
    void pushScene(CCScene* scene);
    void popScene();
    void popToRootScene();
    void popToSceneStackLevel(int level);
    CCScene* getRunningScene() const { return m_pRunningScene; }
    CCScene* getNextScene() const { return m_pNextScene; }
    unsigned int getSceneStackCount() const { return m_pobScenesStack->count(); }
    CCArray* getSceneStack() const { return m_pobScenesStack; }
    // False after a push (the scene below stays on the stack), true after a replace or pop.
    bool isSendCleanupToScene() const { return m_bSendCleanupToScene; }
    void end();
    bool isEnded() const { return m_bEnded; }

    // View and measures.
    CCEGLView* getOpenGLView() const;
    void setOpenGLView(CCEGLView* view);
    CCSize getWinSize() const;
    CCSize getWinSizeInPixels() const;
    CCSize getVisibleSize() const;
    CCPoint getVisibleOrigin() const;
    void setWinSizeOverride(const CCSize& size) { m_winSizeOverride = size; }
    CCPoint convertToGL(const CCPoint& viewPoint) const;
    CCPoint convertToUI(const CCPoint& glPoint) const;
    void setContentScaleFactor(float scale) { m_fContentScaleFactor = scale; }
    float getContentScaleFactor() const { return m_fContentScaleFactor; }

    // Frame loop control.
    void setAnimationInterval(double interval) { m_dAnimationInterval = interval; }
    double getAnimationInterval() const { return m_dAnimationInterval; }
    void stopAnimation() { m_bAnimating = false; }
    void startAnimation() { m_bAnimating = true; }
    bool isAnimating() const { return m_bAnimating; }
    void pause();
    void resume();
    bool isPaused() const { return m_bPaused; }
    unsigned int getTotalFrames() const { return m_uTotalFrames; }
    float getDeltaTime() const { return m_fDeltaTime; }

    // Rendering settings: recorded only.
    void setProjection(ccDirectorProjection projection) { m_eProjection = projection; }
    ccDirectorProjection getProjection() const { return m_eProjection; }
    void setDepthTest(bool on) { m_bDepthTest = on; }
    bool isDepthTest() const { return m_bDepthTest; }
    void setDisplayStats(bool on) { m_bDisplayStats = on; }
    bool isDisplayStats() const { return m_bDisplayStats; }
    void purgeCachedData();
    unsigned int getPurgeCount() const { return m_uPurgeCount; }
    // Caches that drop their contents when the engine's cached data is purged.
    void addPurgeHook(const std::string& name, std::function<void()> hook);

    CCScheduler* getScheduler() const { return m_pScheduler; }
    CCActionManager* getActionManager() const { return m_pActionManager; }
    CCTouchDispatcher* getTouchDispatcher() const { return m_pTouchDispatcher; }
    CCKeypadDispatcher* getKeypadDispatcher() const { return m_pKeypadDispatcher; }

private:
    CCDirector();
    ~CCDirector() override;
    void switchScenes();
    void startScene(CCScene* next);
    void finishFade(CCTransitionScene* fade);
    void cutShortRunningFade();
    void leaveRunningScene();
    void cleanUpIfOffStack(CCScene* scene);
    void noteDeparture(CCScene* scene);
    void cleanUpDeparted();
    void clearStack();

    struct Hook {
        TickPhase phase;
        std::string name;
        std::function<void(float)> fn;
    };
    std::vector<Hook> m_hooks;
    std::vector<std::pair<std::string, std::function<void()>>> m_purgeHooks;

    CCScheduler* m_pScheduler;
    CCActionManager* m_pActionManager;
    CCTouchDispatcher* m_pTouchDispatcher;
    CCKeypadDispatcher* m_pKeypadDispatcher;
    CCArray* m_pobScenesStack;
    CCArray* m_pDeparted;  // scenes taken off the stack since the last switch
    CCScene* m_pRunningScene = nullptr;
    CCScene* m_pNextScene = nullptr;
    bool m_bSendCleanupToScene = false;
    bool m_bPurgeDirectorInNextLoop = false;
    bool m_bEnded = false;
    CCSize m_winSizeOverride;
    float m_fContentScaleFactor = 1.f;
    double m_dAnimationInterval = 1.0 / 60.0;
    bool m_bAnimating = true;
    bool m_bPaused = false;
    unsigned int m_uTotalFrames = 0;
    float m_fDeltaTime = 0.f;
    ccDirectorProjection m_eProjection = kCCDirectorProjectionDefault;
    bool m_bDepthTest = true;
    bool m_bDisplayStats = false;
    unsigned int m_uPurgeCount = 0;
};

} // namespace engine
