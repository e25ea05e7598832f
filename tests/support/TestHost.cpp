#include "support/TestHost.h"

#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/sprites/GraphicsCaches.h"

namespace testing_support {

using namespace engine;

TestHost::TestHost(const HostOptions& options)
{
    CCDirector::resetDirector();
    TouchInput::reset();
    MainThreadQueue::clear();
    Clock::reset();
    Clock::setWallClockBase(options.wallClockMillis);
    Clock::setTimeZoneOffset(options.timeZoneOffset);
    Log::clear();
    clearRecordedMessageBoxes();
    CCFileUtils::purgeFileUtils();
    CCFileUtils::sharedFileUtils()->setWritablePath(m_writable.path());
    CCUserDefault::purgeSharedUserDefault();
    purgeSharedGraphicsCaches();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(options.frame.width, options.frame.height);
    view->setDesignResolutionSize(options.design.width, options.design.height, kResolutionShowAll);
}

TestHost::~TestHost()
{
    TouchInput::reset();
    MainThreadQueue::clear();
    CCDirector::resetDirector();
    CCAutoreleasePool::drainDefault();
    purgeSharedGraphicsCaches();
    CCUserDefault::purgeSharedUserDefault();
    CCFileUtils::purgeFileUtils();
    Clock::reset();
}

void TestHost::runScene(CCScene* scene)
{
    director()->runWithScene(scene);
    tick();
}

void TestHost::tick(int frames, float dt)
{
    for (int i = 0; i < frames; ++i) {
        director()->tick(dt);
    }
}

void TestHost::advance(float seconds)
{
    const float frame = 1.f / 60.f;
    double target = Clock::now() + seconds - 1e-6;
    while (Clock::now() < target) {
        director()->tick(frame);
    }
}

void TestHost::tap(const CCPoint& p, int id)
{
    TouchInput::began(id, p);
    TouchInput::ended(id, p);
}

void TestHost::drag(const CCPoint& from, const CCPoint& to, int steps, int id)
{
    TouchInput::began(id, from);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        TouchInput::moved(id, from + (to - from) * t);
    }
    TouchInput::ended(id, to);
}

} // namespace testing_support
