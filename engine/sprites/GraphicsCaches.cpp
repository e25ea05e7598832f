#include "engine/sprites/GraphicsCaches.h"

#include "engine/labels/LabelMetrics.h"
#include "engine/sprites/CCAnimationCache.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

namespace engine {

void purgeSharedGraphicsCaches()
{
    CCAnimationCache::purgeSharedAnimationCache();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    LabelMetrics::reset();
}

} // namespace engine
