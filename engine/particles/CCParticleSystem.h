#pragma once
// A particle system as state only: its parameters (from a particle property list or set one by
// one), its texture and whether it is emitting. Nothing is simulated. A finite duration runs
// out on the ticked clock while the system is running; -1 emits for ever.

#include <string>

#include "engine/base/CCGeometry.h"
#include "engine/core/CCNode.h"
#include "engine/core/CCProtocols.h"

namespace engine {

class CCDictionary;
class CCTexture2D;

constexpr float kCCParticleDurationInfinity = -1.f;
constexpr float kCCParticleStartSizeEqualToEndSize = -1.f;

enum { kCCParticleModeGravity, kCCParticleModeRadius };
enum tCCPositionType { kCCPositionTypeFree, kCCPositionTypeRelative, kCCPositionTypeGrouped };

class CCParticleSystem : public CCNode, public CCBlendProtocol {
public:
    CCParticleSystem() = default;
    ~CCParticleSystem() override;

    // Null when the property list cannot be read.
    static CCParticleSystem* create(const char* plistFile);
    static CCParticleSystem* createWithTotalParticles(unsigned int count);
    bool init() override;
    virtual bool initWithFile(const char* plistFile);
    virtual bool initWithDictionary(CCDictionary* dictionary, const std::string& folder);
    virtual bool initWithTotalParticles(unsigned int count);

    // Emitting state.
    bool isActive() const { return m_bIsActive; }
    void stopSystem();
    void resetSystem();
    float getElapsed() const { return m_fElapsed; }
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // File the system was read from ("" when built by hand).
    const std::string& getPlistFile() const { return m_sPlistFile; }

    CCTexture2D* getTexture() const { return m_pTexture; }
    void setTexture(CCTexture2D* texture);
    // The texture file the property list names, whether or not it loaded.
    const std::string& getTextureFileName() const { return m_sTextureFileName; }
    void setBlendFunc(ccBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return m_tBlendFunc.src == GL_SRC_ALPHA && m_tBlendFunc.dst == GL_ONE; }

    // Parameters.
    int getEmitterMode() const { return m_nEmitterMode; }
    void setEmitterMode(int mode) { m_nEmitterMode = mode; }
    tCCPositionType getPositionType() const { return m_ePositionType; }
    void setPositionType(tCCPositionType type) { m_ePositionType = type; }
    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }
    unsigned int getTotalParticles() const { return m_uTotalParticles; }
    void setTotalParticles(unsigned int count) { m_uTotalParticles = count; }
    float getEmissionRate() const { return m_fEmissionRate; }
    void setEmissionRate(float rate) { m_fEmissionRate = rate; }
    const CCPoint& getPosVar() const { return m_tPosVar; }
    void setPosVar(const CCPoint& v) { m_tPosVar = v; }
    float getLife() const { return m_fLife; }
    void setLife(float v) { m_fLife = v; }
    float getLifeVar() const { return m_fLifeVar; }
    void setLifeVar(float v) { m_fLifeVar = v; }
    float getAngle() const { return m_fAngle; }
    void setAngle(float v) { m_fAngle = v; }
    float getAngleVar() const { return m_fAngleVar; }
    void setAngleVar(float v) { m_fAngleVar = v; }
    float getStartSize() const { return m_fStartSize; }
    void setStartSize(float v) { m_fStartSize = v; }
    float getStartSizeVar() const { return m_fStartSizeVar; }
    void setStartSizeVar(float v) { m_fStartSizeVar = v; }
    float getEndSize() const { return m_fEndSize; }
    void setEndSize(float v) { m_fEndSize = v; }
    float getEndSizeVar() const { return m_fEndSizeVar; }
    void setEndSizeVar(float v) { m_fEndSizeVar = v; }
    float getStartSpin() const { return m_fStartSpin; }
    void setStartSpin(float v) { m_fStartSpin = v; }
    float getStartSpinVar() const { return m_fStartSpinVar; }
    void setStartSpinVar(float v) { m_fStartSpinVar = v; }
    float getEndSpin() const { return m_fEndSpin; }
    void setEndSpin(float v) { m_fEndSpin = v; }
    float getEndSpinVar() const { return m_fEndSpinVar; }
    void setEndSpinVar(float v) { m_fEndSpinVar = v; }
    const ccColor4F& getStartColor() const { return m_tStartColor; }
    void setStartColor(const ccColor4F& c) { m_tStartColor = c; }
    const ccColor4F& getStartColorVar() const { return m_tStartColorVar; }
    void setStartColorVar(const ccColor4F& c) { m_tStartColorVar = c; }
    const ccColor4F& getEndColor() const { return m_tEndColor; }
    void setEndColor(const ccColor4F& c) { m_tEndColor = c; }
    const ccColor4F& getEndColorVar() const { return m_tEndColorVar; }
    void setEndColorVar(const ccColor4F& c) { m_tEndColorVar = c; }
    // Gravity mode.
    const CCPoint& getGravity() const { return m_tGravity; }
    void setGravity(const CCPoint& g) { m_tGravity = g; }
    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float v) { m_fSpeed = v; }
    float getSpeedVar() const { return m_fSpeedVar; }
    void setSpeedVar(float v) { m_fSpeedVar = v; }
    float getTangentialAccel() const { return m_fTangentialAccel; }
    void setTangentialAccel(float v) { m_fTangentialAccel = v; }
    float getTangentialAccelVar() const { return m_fTangentialAccelVar; }
    void setTangentialAccelVar(float v) { m_fTangentialAccelVar = v; }
    float getRadialAccel() const { return m_fRadialAccel; }
    void setRadialAccel(float v) { m_fRadialAccel = v; }
    float getRadialAccelVar() const { return m_fRadialAccelVar; }
    void setRadialAccelVar(float v) { m_fRadialAccelVar = v; }
    // Radius mode.
    float getStartRadius() const { return m_fStartRadius; }
    void setStartRadius(float v) { m_fStartRadius = v; }
    float getStartRadiusVar() const { return m_fStartRadiusVar; }
    void setStartRadiusVar(float v) { m_fStartRadiusVar = v; }
    float getEndRadius() const { return m_fEndRadius; }
    void setEndRadius(float v) { m_fEndRadius = v; }
    float getEndRadiusVar() const { return m_fEndRadiusVar; }
    void setEndRadiusVar(float v) { m_fEndRadiusVar = v; }
    float getRotatePerSecond() const { return m_fRotatePerSecond; }
    void setRotatePerSecond(float v) { m_fRotatePerSecond = v; }
    float getRotatePerSecondVar() const { return m_fRotatePerSecondVar; }
    void setRotatePerSecondVar(float v) { m_fRotatePerSecondVar = v; }

protected:
    std::string m_sPlistFile;
    std::string m_sTextureFileName;
    CCTexture2D* m_pTexture = nullptr;
    ccBlendFunc m_tBlendFunc{CC_BLEND_SRC, CC_BLEND_DST};
    bool m_bIsActive = true;
    float m_fElapsed = 0.f;

    int m_nEmitterMode = kCCParticleModeGravity;
    tCCPositionType m_ePositionType = kCCPositionTypeFree;
    float m_fDuration = kCCParticleDurationInfinity;
    unsigned int m_uTotalParticles = 0;
    float m_fEmissionRate = 0.f;
    CCPoint m_tPosVar;
    float m_fLife = 0.f, m_fLifeVar = 0.f;
    float m_fAngle = 0.f, m_fAngleVar = 0.f;
    float m_fStartSize = 0.f, m_fStartSizeVar = 0.f, m_fEndSize = 0.f, m_fEndSizeVar = 0.f;
    float m_fStartSpin = 0.f, m_fStartSpinVar = 0.f, m_fEndSpin = 0.f, m_fEndSpinVar = 0.f;
    ccColor4F m_tStartColor, m_tStartColorVar, m_tEndColor, m_tEndColorVar;
    CCPoint m_tGravity;
    float m_fSpeed = 0.f, m_fSpeedVar = 0.f;
    float m_fTangentialAccel = 0.f, m_fTangentialAccelVar = 0.f;
    float m_fRadialAccel = 0.f, m_fRadialAccelVar = 0.f;
    float m_fStartRadius = 0.f, m_fStartRadiusVar = 0.f, m_fEndRadius = 0.f, m_fEndRadiusVar = 0.f;
    float m_fRotatePerSecond = 0.f, m_fRotatePerSecondVar = 0.f;
};

} // namespace engine
