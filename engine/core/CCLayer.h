#pragma once
// Layers: touch and keypad switches, colour layers and gradients.

#include "engine/core/CCKeypadDispatcher.h"
#include "engine/core/CCNode.h"
#include "engine/core/CCProtocols.h"
#include "engine/core/CCTouch.h"

namespace engine {

typedef enum {
    kCCTouchesAllAtOnce,
    kCCTouchesOneByOne,
} ccTouchesMode;

class CCLayer : public CCNode, public CCTouchDelegate, public CCKeypadDelegate {
public:
    CCLayer();
    ~CCLayer() override;
    static CCLayer* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;

    virtual void registerWithTouchDispatcher();
    virtual bool isTouchEnabled() const { return m_bTouchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    virtual void setTouchMode(ccTouchesMode mode);
    virtual int getTouchMode() const { return m_eTouchMode; }
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority() const { return m_nTouchPriority; }
    virtual bool isKeypadEnabled() const { return m_bKeypadEnabled; }
    virtual void setKeypadEnabled(bool enabled);
    // Parsed from scene files only: no such input exists here.
    virtual bool isAccelerometerEnabled() const { return m_bAccelerometerEnabled; }
    virtual void setAccelerometerEnabled(bool enabled) { m_bAccelerometerEnabled = enabled; }
    virtual void setMouseEnabled(bool enabled) { m_bMouseEnabled = enabled; }
    virtual void setKeyboardEnabled(bool enabled) { m_bKeyboardEnabled = enabled; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;

protected:
    bool m_bTouchEnabled = false;
    bool m_bKeypadEnabled = false;
    bool m_bAccelerometerEnabled = false;
    bool m_bMouseEnabled = false;
    bool m_bKeyboardEnabled = false;
    int m_nTouchPriority = 0;
    ccTouchesMode m_eTouchMode = kCCTouchesAllAtOnce;
    bool m_bTouchRegistered = false;
};

// Compiled once (CCLayer.cpp).
extern template class RGBAImpl<CCLayer>;

class CCLayerRGBA : public RGBAImpl<CCLayer> {
public:
    static CCLayerRGBA* create();
};

class CCLayerColor : public CCLayerRGBA, public CCBlendProtocol {
public:
    static CCLayerColor* create();
    static CCLayerColor* create(const ccColor4B& color);
    static CCLayerColor* create(const ccColor4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const ccColor4B& color);
    virtual bool initWithColor(const ccColor4B& color, float width, float height);
    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);
    void setBlendFunc(ccBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }

protected:
    ccBlendFunc m_tBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
};

class CCLayerGradient : public CCLayerColor {
public:
    static CCLayerGradient* create();
    static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end);
    static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector);
    bool init() override;
    using CCLayerColor::initWithColor;
    virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector);
    void setStartColor(const ccColor3B& c) { setColor(c); }
    const ccColor3B& getStartColor() const { return m_realColor; }
    void setEndColor(const ccColor3B& c) { m_endColor = c; }
    const ccColor3B& getEndColor() const { return m_endColor; }
    void setStartOpacity(GLubyte o) { m_cStartOpacity = o; }
    GLubyte getStartOpacity() const { return m_cStartOpacity; }
    void setEndOpacity(GLubyte o) { m_cEndOpacity = o; }
    GLubyte getEndOpacity() const { return m_cEndOpacity; }
    void setVector(const CCPoint& v) { m_AlongVector = v; }
    const CCPoint& getVector() const { return m_AlongVector; }
    void setCompressedInterpolation(bool on) { m_bCompressedInterpolation = on; }
    bool isCompressedInterpolation() const { return m_bCompressedInterpolation; }

private:
    ccColor3B m_endColor{0, 0, 0};
    GLubyte m_cStartOpacity = 255;
    GLubyte m_cEndOpacity = 255;
    CCPoint m_AlongVector{0, -1};
    bool m_bCompressedInterpolation = true;
};

} // namespace engine
