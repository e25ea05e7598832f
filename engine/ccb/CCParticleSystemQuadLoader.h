#pragma once
// Loader kind of particle systems: the node properties, the emitter mode, texture, counts, durations and rates, and the particle parameters with their variances.

#include "engine/ccb/CCNodeLoader.h"
#include "engine/particles/CCParticleSystemQuad.h"

namespace engine {

class CCParticleSystemQuadLoader : public CCNodeLoaderFor<CCParticleSystemQuad, CCNodeLoader> {
public:
    CCB_STATIC_NEW_AUTORELEASE_OBJECT_METHOD(CCParticleSystemQuadLoader, loader)
    bool onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& property, CCBReader* reader) override;
};

} // namespace engine
