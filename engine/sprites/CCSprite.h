#pragma once
// A sprite: a rectangle of a texture with colour, opacity, flips and a blend function. Its
// content size is the rectangle's (untrimmed) size. A sprite under a batch node is drawn
// through it.

#include "engine/base/CCGeometry.h"
#include "engine/core/CCProtocols.h"

namespace engine {

class CCSpriteBatchNode;
class CCSpriteFrame;
class CCTexture2D;

class CCSprite : public CCNodeRGBA, public CCBlendProtocol {
public:
    CCSprite();
    ~CCSprite() override;

    static CCSprite* create();
    // Null when the picture cannot be loaded.
    static CCSprite* create(const char* fileName);
    static CCSprite* create(const char* fileName, const CCRect& rect);
    static CCSprite* createWithTexture(CCTexture2D* texture);
    static CCSprite* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* frame);
    // Null when the sprite-frame cache has no frame of that name.
    static CCSprite* createWithSpriteFrameName(const char* frameName);

    bool init() override;
    virtual bool initWithTexture(CCTexture2D* texture);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated);
    virtual bool initWithSpriteFrame(CCSpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const char* frameName);
    virtual bool initWithFile(const char* fileName);
    virtual bool initWithFile(const char* fileName, const CCRect& rect);

    // The texture alone; the rectangle stays (set it with setTextureRect). Null is allowed.
    virtual void setTexture(CCTexture2D* texture);
    virtual CCTexture2D* getTexture() const { return m_pobTexture; }
    virtual void setTextureRect(const CCRect& rect);
    virtual void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    const CCRect& getTextureRect() const { return m_obRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    // The frame's trim offset from the centre, before flips.
    const CCPoint& getOffsetPosition() const { return m_obUnflippedOffsetPositionFromCenter; }

    virtual void setDisplayFrame(CCSpriteFrame* frame);
    virtual bool isFrameDisplayed(CCSpriteFrame* frame) const;
    // A new frame (autoreleased) of what the sprite shows now.
    virtual CCSpriteFrame* displayFrame();
    // Shows frame frameIndex of the named animation of the animation cache; nothing when missing.
    virtual void setDisplayFrameWithAnimationName(const char* animationName, int frameIndex);

    void setFlipX(bool flip) { m_bFlipX = flip; }
    bool isFlipX() const { return m_bFlipX; }
    void setFlipY(bool flip) { m_bFlipY = flip; }
    bool isFlipY() const { return m_bFlipY; }

    void setBlendFunc(ccBlendFunc blendFunc) override { m_sBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_sBlendFunc; }

    // The batch node that draws this sprite (the parent batch, or the batch of a parent sprite).
    CCSpriteBatchNode* getBatchNode() const { return m_pobBatchNode; }
    virtual void setBatchNode(CCSpriteBatchNode* batchNode);
    void setParent(CCNode* parent) override;

protected:
    CCTexture2D* m_pobTexture = nullptr;
    CCSpriteBatchNode* m_pobBatchNode = nullptr;  // not retained: it is an ancestor
    CCRect m_obRect;
    bool m_bRectRotated = false;
    CCPoint m_obUnflippedOffsetPositionFromCenter;
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    ccBlendFunc m_sBlendFunc{CC_BLEND_SRC, CC_BLEND_DST};
};

} // namespace engine
