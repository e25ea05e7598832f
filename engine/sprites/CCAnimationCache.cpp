#include "engine/sprites/CCAnimationCache.h"

#include "engine/sprites/CCAnimation.h"

namespace engine {

namespace {
CCAnimationCache* g_animationCache = nullptr;
} // namespace

CCAnimationCache::CCAnimationCache() : m_animations(new CCDictionary()) {}

CCAnimationCache::~CCAnimationCache() { m_animations->release(); }

CCAnimationCache* CCAnimationCache::sharedAnimationCache()
{
    if (!g_animationCache) {
        g_animationCache = new CCAnimationCache();
    }
    return g_animationCache;
}

void CCAnimationCache::purgeSharedAnimationCache() { CC_SAFE_RELEASE_NULL(g_animationCache); }

void CCAnimationCache::addAnimation(CCAnimation* animation, const char* name)
{
    if (animation && name) {
        m_animations->setObject(animation, name);
    }
}

void CCAnimationCache::removeAnimationByName(const char* name)
{
    if (name) {
        m_animations->removeObjectForKey(name);
    }
}

CCAnimation* CCAnimationCache::animationByName(const char* name)
{
    return name ? static_cast<CCAnimation*>(m_animations->objectForKey(name)) : nullptr;
}

} // namespace engine
