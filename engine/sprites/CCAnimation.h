#pragma once
// A sprite-frame animation: frames with delay units, a delay per unit, loops and whether the
// original frame comes back at the end. One loop lasts delay units x delay per unit.

#include "engine/base/CCArray.h"
#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"

namespace engine {

class CCDictionary;
class CCSpriteFrame;
class CCTexture2D;

class CCAnimationFrame : public CCObject {
public:
    CCAnimationFrame() = default;
    ~CCAnimationFrame() override;
    bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo);

    CCSpriteFrame* getSpriteFrame() const { return m_pSpriteFrame; }
    void setSpriteFrame(CCSpriteFrame* frame);
    float getDelayUnits() const { return m_fDelayUnits; }
    void setDelayUnits(float units) { m_fDelayUnits = units; }
    CCDictionary* getUserInfo() const { return m_pUserInfo; }
    void setUserInfo(CCDictionary* userInfo);

private:
    CCSpriteFrame* m_pSpriteFrame = nullptr;
    float m_fDelayUnits = 0.f;
    CCDictionary* m_pUserInfo = nullptr;
};

class CCAnimation : public CCObject {
public:
    CCAnimation();
    ~CCAnimation() override;

    static CCAnimation* create();
    // Sprite frames, one delay unit each.
    static CCAnimation* createWithSpriteFrames(CCArray* spriteFrames, float delayPerUnit = 0.f);
    // Animation frames as they are.
    static CCAnimation* create(CCArray* animationFrames, float delayPerUnit, unsigned int loops = 1);
    bool initWithSpriteFrames(CCArray* spriteFrames, float delayPerUnit);
    bool initWithAnimationFrames(CCArray* animationFrames, float delayPerUnit, unsigned int loops);

    void addSpriteFrame(CCSpriteFrame* frame);
    // The whole picture as one frame; nothing is added when it cannot be loaded.
    void addSpriteFrameWithFileName(const char* fileName);
    void addSpriteFrameWithTexture(CCTexture2D* texture, const CCRect& rect);

    CCArray* getFrames() const { return m_pFrames; }
    void setFrames(CCArray* animationFrames);
    float getTotalDelayUnits() const { return m_fTotalDelayUnits; }
    float getDelayPerUnit() const { return m_fDelayPerUnit; }
    void setDelayPerUnit(float delay) { m_fDelayPerUnit = delay; }
    float getDuration() const { return m_fTotalDelayUnits * m_fDelayPerUnit; }  // one loop
    unsigned int getLoops() const { return m_uLoops; }
    void setLoops(unsigned int loops) { m_uLoops = loops; }
    bool getRestoreOriginalFrame() const { return m_bRestoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_bRestoreOriginalFrame = restore; }

private:
    CCArray* m_pFrames;
    float m_fTotalDelayUnits = 0.f;
    float m_fDelayPerUnit = 0.f;
    unsigned int m_uLoops = 1;
    bool m_bRestoreOriginalFrame = false;
};

} // namespace engine
