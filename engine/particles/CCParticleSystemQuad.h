#pragma once
// The quad particle system, the kind scene files and effects create.

#include "engine/particles/CCParticleSystem.h"

namespace engine {

class CCParticleSystemQuad : public CCParticleSystem {
public:
    CCParticleSystemQuad() = default;
    ~CCParticleSystemQuad() override = default;
    static CCParticleSystemQuad* create();
    // Null when the property list cannot be read.
    static CCParticleSystemQuad* create(const char* plistFile);
    static CCParticleSystemQuad* createWithTotalParticles(unsigned int count);
};

} // namespace engine
