#include "engine/particles/CCParticleSystem.h"

#include <algorithm>

#include "engine/base/CCDictionary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCPlistReader.h"
#include "engine/sprites/InitAndAutorelease.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

namespace engine {

namespace {

float num(CCDictionary* d, const char* key) { return static_cast<float>(d->doubleForKey(key)); }

ccColor4F color(CCDictionary* d, const char* prefix)
{
    std::string p(prefix);
    return ccc4f(num(d, (p + "Red").c_str()), num(d, (p + "Green").c_str()), num(d, (p + "Blue").c_str()),
                 num(d, (p + "Alpha").c_str()));
}

} // namespace

CCParticleSystem::~CCParticleSystem() { CC_SAFE_RELEASE(m_pTexture); }

CCParticleSystem* CCParticleSystem::create(const char* plistFile)
{
    return initAndAutorelease<CCParticleSystem>([&](CCParticleSystem* p) { return p->initWithFile(plistFile); });
}

CCParticleSystem* CCParticleSystem::createWithTotalParticles(unsigned int count)
{
    return initAndAutorelease<CCParticleSystem>(
        [&](CCParticleSystem* p) { return p->initWithTotalParticles(count); });
}

bool CCParticleSystem::init() { return initWithTotalParticles(150); }

bool CCParticleSystem::initWithTotalParticles(unsigned int count)
{
    m_uTotalParticles = count;
    m_bIsActive = true;
    m_fElapsed = 0.f;
    m_ePositionType = kCCPositionTypeFree;
    m_nEmitterMode = kCCParticleModeGravity;
    m_fDuration = kCCParticleDurationInfinity;
    return true;
}

bool CCParticleSystem::initWithFile(const char* plistFile)
{
    auto* dict = plistFile ? dynamic_cast<CCDictionary*>(CCPlistReader::readFile(plistFile)) : nullptr;
    if (!dict) {
        return false;
    }
    m_sPlistFile = plistFile;
    std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(plistFile);
    size_t slash = fullPath.find_last_of('/');
    return initWithDictionary(dict, slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1));
}

bool CCParticleSystem::initWithDictionary(CCDictionary* d, const std::string& folder)
{
    if (!d || !initWithTotalParticles(static_cast<unsigned int>(std::max(0, d->intForKey("maxParticles"))))) {
        return false;
    }
    m_fDuration = num(d, "duration");
    m_tBlendFunc.src = static_cast<GLenum>(d->intForKey("blendFuncSource", int(CC_BLEND_SRC)));
    m_tBlendFunc.dst = static_cast<GLenum>(d->intForKey("blendFuncDestination", int(CC_BLEND_DST)));
    m_tStartColor = color(d, "startColor");
    m_tStartColorVar = color(d, "startColorVariance");
    m_tEndColor = color(d, "finishColor");
    m_tEndColorVar = color(d, "finishColorVariance");
    m_fStartSize = num(d, "startParticleSize");
    m_fStartSizeVar = num(d, "startParticleSizeVariance");
    m_fEndSize = num(d, "finishParticleSize");
    m_fEndSizeVar = num(d, "finishParticleSizeVariance");
    setPosition(CCPoint(num(d, "sourcePositionx"), num(d, "sourcePositiony")));
    m_tPosVar = CCPoint(num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey"));
    m_fStartSpin = num(d, "rotationStart");
    m_fStartSpinVar = num(d, "rotationStartVariance");
    m_fEndSpin = num(d, "rotationEnd");
    m_fEndSpinVar = num(d, "rotationEndVariance");
    m_nEmitterMode = d->intForKey("emitterType");
    m_tGravity = CCPoint(num(d, "gravityx"), num(d, "gravityy"));
    m_fSpeed = num(d, "speed");
    m_fSpeedVar = num(d, "speedVariance");
    m_fRadialAccel = num(d, "radialAcceleration");
    m_fRadialAccelVar = num(d, "radialAccelVariance");
    m_fTangentialAccel = num(d, "tangentialAcceleration");
    m_fTangentialAccelVar = num(d, "tangentialAccelVariance");
    m_fStartRadius = num(d, "maxRadius");
    m_fStartRadiusVar = num(d, "maxRadiusVariance");
    m_fEndRadius = num(d, "minRadius");
    m_fRotatePerSecond = num(d, "rotatePerSecond");
    m_fRotatePerSecondVar = num(d, "rotatePerSecondVariance");
    m_fLife = num(d, "particleLifespan");
    m_fLifeVar = num(d, "particleLifespanVariance");
    m_fAngle = num(d, "angle");
    m_fAngleVar = num(d, "angleVariance");
    m_fEmissionRate = m_fLife > 0.f ? float(m_uTotalParticles) / m_fLife : 0.f;
    m_sTextureFileName = d->stringForKey("textureFileName");
    if (!m_sTextureFileName.empty()) {
        // Beside the property list; a texture that does not load leaves the system without one.
        std::string path = m_sTextureFileName[0] == '/' ? m_sTextureFileName : folder + m_sTextureFileName;
        setTexture(CCTextureCache::sharedTextureCache()->addImage(path.c_str()));
    }
    return true;
}

void CCParticleSystem::setTexture(CCTexture2D* texture)
{
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
}

void CCParticleSystem::setBlendAdditive(bool additive)
{
    m_tBlendFunc = additive ? ccBlendFunc{GL_SRC_ALPHA, GL_ONE} : ccBlendFunc{CC_BLEND_SRC, CC_BLEND_DST};
}

void CCParticleSystem::stopSystem()
{
    m_bIsActive = false;
}

void CCParticleSystem::resetSystem()
{
    m_bIsActive = true;
    m_fElapsed = 0.f;
}

void CCParticleSystem::onEnter()
{
    CCNode::onEnter();
    scheduleUpdate();
}

void CCParticleSystem::onExit()
{
    unscheduleUpdate();
    CCNode::onExit();
}

void CCParticleSystem::update(float dt)
{
    if (!m_bIsActive) {
        return;
    }
    m_fElapsed += dt;
    if (m_fDuration != kCCParticleDurationInfinity && m_fElapsed > m_fDuration) {
        stopSystem();
    }
}

} // namespace engine
