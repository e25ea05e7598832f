#include "engine/particles/CCParticleSystemQuad.h"

#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

CCParticleSystemQuad* CCParticleSystemQuad::create()
{
    return initAndAutorelease<CCParticleSystemQuad>([](CCParticleSystemQuad* p) { return p->init(); });
}

CCParticleSystemQuad* CCParticleSystemQuad::create(const char* plistFile)
{
    return initAndAutorelease<CCParticleSystemQuad>(
        [&](CCParticleSystemQuad* p) { return p->initWithFile(plistFile); });
}

CCParticleSystemQuad* CCParticleSystemQuad::createWithTotalParticles(unsigned int count)
{
    return initAndAutorelease<CCParticleSystemQuad>(
        [&](CCParticleSystemQuad* p) { return p->initWithTotalParticles(count); });
}

} // namespace engine
