#include "engine/ccb/CCParticleSystemQuadLoader.h"

#include <iterator>

#include "engine/ccb/CCBReader.h"

namespace engine {

namespace {

// Parameters stored as a base value with its variance.
struct VarianceSetters {
    const char* name;
    void (CCParticleSystem::*base)(float);
    void (CCParticleSystem::*variance)(float);
};
const VarianceSetters kVarianceSetters[] = {
    {"life", &CCParticleSystem::setLife, &CCParticleSystem::setLifeVar},
    {"startSize", &CCParticleSystem::setStartSize, &CCParticleSystem::setStartSizeVar},
    {"endSize", &CCParticleSystem::setEndSize, &CCParticleSystem::setEndSizeVar},
    {"startSpin", &CCParticleSystem::setStartSpin, &CCParticleSystem::setStartSpinVar},
    {"endSpin", &CCParticleSystem::setEndSpin, &CCParticleSystem::setEndSpinVar},
    {"angle", &CCParticleSystem::setAngle, &CCParticleSystem::setAngleVar},
    {"speed", &CCParticleSystem::setSpeed, &CCParticleSystem::setSpeedVar},
    {"tangentialAccel", &CCParticleSystem::setTangentialAccel, &CCParticleSystem::setTangentialAccelVar},
    {"radialAccel", &CCParticleSystem::setRadialAccel, &CCParticleSystem::setRadialAccelVar},
    {"startRadius", &CCParticleSystem::setStartRadius, &CCParticleSystem::setStartRadiusVar},
    {"endRadius", &CCParticleSystem::setEndRadius, &CCParticleSystem::setEndRadiusVar},
    {"rotatePerSecond", &CCParticleSystem::setRotatePerSecond, &CCParticleSystem::setRotatePerSecondVar},
};

} // namespace

bool CCParticleSystemQuadLoader::onHandleProperty(CCNode* node, CCNode* parent, const ScenePropertyView& p,
                                                  CCBReader* reader)
{
    auto* system = nodeAs<CCParticleSystem>(node);
    if (!system) {
        return CCNodeLoader::onHandleProperty(node, parent, p, reader);
    }
    const SceneFields& v = p.value;
    switch (v.type) {
    case kSceneFloatVar:
        for (const VarianceSetters& s : kVarianceSetters) {
            if (p.name == s.name) {
                (system->*s.base)(v.f[0]);
                (system->*s.variance)(v.f[1]);
                return true;
            }
        }
        break;
    case kSceneColor4FVar:
        if (p.name == "startColor" || p.name == "endColor") {
            const ccColor4F color = ccc4f(v.f[0], v.f[1], v.f[2], v.f[3]);
            const ccColor4F variance = ccc4f(v.f[4], v.f[5], v.f[6], v.f[7]);
            if (p.name == "startColor") {
                system->setStartColor(color);
                system->setStartColorVar(variance);
            } else {
                system->setEndColor(color);
                system->setEndColorVar(variance);
            }
            return true;
        }
        break;
    case kSceneIntegerLabeled:
        if (p.name == "emitterMode") {
            system->setEmitterMode(v.i[0]);
            return true;
        }
        break;
    case kScenePoint:
        if (p.name == "posVar") {
            system->setPosVar(CCPoint(v.f[0], v.f[1]));
            return true;
        }
        if (p.name == "gravity") {
            system->setGravity(CCPoint(v.f[0], v.f[1]));
            return true;
        }
        break;
    case kSceneFloat:
        if (p.name == "emissionRate") {
            system->setEmissionRate(v.f[0]);
            return true;
        }
        if (p.name == "duration") {
            system->setDuration(v.f[0]);
            return true;
        }
        break;
    case kSceneInteger:
        if (p.name == "totalParticles") {
            system->setTotalParticles(static_cast<unsigned int>(v.i[0] > 0 ? v.i[0] : 0));
            return true;
        }
        break;
    case kSceneTexture:
        if (p.name == "texture") {
            if (CCTexture2D* texture = reader->loadTexture(node, p)) {
                system->setTexture(texture);
            }
            return true;
        }
        break;
    case kSceneBlendFunc:
        if (handleColorOpacityBlend(node, p)) {
            return true;
        }
        break;
    default: break;
    }
    return CCNodeLoader::onHandleProperty(node, parent, p, reader);
}

} // namespace engine
