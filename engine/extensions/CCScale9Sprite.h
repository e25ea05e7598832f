#pragma once
// A nine-slice sprite: a picture (or a rectangle of it) stretched to a preferred size with
// fixed borders given by the cap insets. Headless, it keeps the picture, sizes, insets,
// colour and opacity.

#include "engine/base/CCGeometry.h"
#include "engine/core/CCProtocols.h"

namespace engine {

class CCSpriteFrame;
class CCTexture2D;

class CCScale9Sprite : public CCNodeRGBA {
public:
    CCScale9Sprite() = default;
    ~CCScale9Sprite() override;

    static CCScale9Sprite* create();
    // These return null when the picture or frame cannot be found.
    static CCScale9Sprite* create(const char* file);
    static CCScale9Sprite* create(const char* file, CCRect rect);
    static CCScale9Sprite* create(const char* file, CCRect rect, CCRect capInsets);
    static CCScale9Sprite* create(CCRect capInsets, const char* file);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* frame);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* frame, CCRect capInsets);
    static CCScale9Sprite* createWithSpriteFrameName(const char* frameName);
    static CCScale9Sprite* createWithSpriteFrameName(const char* frameName, CCRect capInsets);

    bool init() override;
    // A zero rect stands for the whole picture.
    virtual bool initWithFile(const char* file, CCRect rect, CCRect capInsets);
    virtual bool initWithSpriteFrame(CCSpriteFrame* frame, CCRect capInsets);
    virtual bool initWithSpriteFrameName(const char* frameName, CCRect capInsets);

    // A new picture: the sizes become the frame's and the insets are cleared.
    virtual void setSpriteFrame(CCSpriteFrame* frame);
    CCSpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    CCTexture2D* getTexture() const;

    const CCSize& getOriginalSize() const { return m_originalSize; }
    virtual void setPreferredSize(CCSize size);
    const CCSize& getPreferredSize() const { return m_preferredSize; }

    // Insets are kept as left, top, right and bottom borders; the cap insets rectangle is the
    // centre part they leave of the picture (zero when all four are zero).
    virtual void setCapInsets(CCRect capInsets);
    const CCRect& getCapInsets() const { return m_capInsets; }
    virtual void setInsetLeft(float inset);
    float getInsetLeft() const { return m_insetLeft; }
    virtual void setInsetTop(float inset);
    float getInsetTop() const { return m_insetTop; }
    virtual void setInsetRight(float inset);
    float getInsetRight() const { return m_insetRight; }
    virtual void setInsetBottom(float inset);
    float getInsetBottom() const { return m_insetBottom; }

protected:
    void updateCapInsets();
    void setInset(float& field, float inset);

    CCSpriteFrame* m_spriteFrame = nullptr;
    CCSize m_originalSize;
    CCSize m_preferredSize;
    CCRect m_capInsets;
    float m_insetLeft = 0.f;
    float m_insetTop = 0.f;
    float m_insetRight = 0.f;
    float m_insetBottom = 0.f;
};

} // namespace engine
