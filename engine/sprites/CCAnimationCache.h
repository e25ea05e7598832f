#pragma once
// The shared animation cache: animations by name.

#include <string>

#include "engine/base/CCDictionary.h"
#include "engine/base/CCObject.h"

namespace engine {

class CCAnimation;

class CCAnimationCache : public CCObject {
public:
    static CCAnimationCache* sharedAnimationCache();
    static void purgeSharedAnimationCache();

    void addAnimation(CCAnimation* animation, const char* name);
    void removeAnimationByName(const char* name);
    // Null when no animation has that name.
    CCAnimation* animationByName(const char* name);

private:
    CCAnimationCache();
    ~CCAnimationCache() override;
    CCDictionary* m_animations;
};

} // namespace engine
