#include "engine/core/CCApplication.h"

#include "engine/core/CCDirector.h"

namespace engine {

namespace {
CCApplication* g_application = nullptr;
}

CCApplication::CCApplication() { g_application = this; }

CCApplication::~CCApplication()
{
    if (g_application == this) {
        g_application = nullptr;
    }
}

CCApplication* CCApplication::sharedApplication() { return g_application; }

void CCApplication::setAnimationInterval(double interval)
{
    CCDirector::sharedDirector()->setAnimationInterval(interval);
}

} // namespace engine
