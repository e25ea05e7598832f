#pragma once
// The headless GL view: frame size in pixels, design resolution and policy, and the derived
// scale, viewport and visible rectangle. Tests may override the visible rectangle, the DPI and
// the view scale to reach every screen branch.

#include "engine/base/CCGeometry.h"

namespace engine {

enum ResolutionPolicy {
    kResolutionExactFit = 0,
    kResolutionNoBorder = 1,
    kResolutionShowAll = 2,
    kResolutionFixedHeight = 3,
    kResolutionFixedWidth = 4,
    kResolutionUnKnown,
};

class CCEGLView {
public:
    static CCEGLView* sharedOpenGLView();

    void setFrameSize(float width, float height);
    const CCSize& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const CCSize& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    CCSize getVisibleSize() const;
    CCPoint getVisibleOrigin() const;
    const CCRect& getViewPortRect() const { return m_viewPort; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    bool isOpenGLReady() const { return true; }

    // Overrides for tests (cleared by reset()).
    void setVisibleRectOverride(const CCPoint& origin, const CCSize& size);
    void setDPI(int dpi) { m_dpi = dpi; }
    int getDPI() const { return m_dpi; }
    void setFrameZoomFactor(float zoom) { m_zoom = zoom; }
    float getFrameZoomFactor() const { return m_zoom; }
    void reset();

private:
    void update();
    CCSize m_frameSize{320, 480};
    CCSize m_designSize{320, 480};
    ResolutionPolicy m_policy = kResolutionShowAll;
    CCRect m_viewPort{0, 0, 320, 480};
    float m_scaleX = 1.f, m_scaleY = 1.f;
    bool m_hasVisibleOverride = false;
    CCPoint m_visibleOrigin;
    CCSize m_visibleSize;
    int m_dpi = 160;
    float m_zoom = 1.f;
};

// Device facts the system reads.
class CCDevice {
public:
    static int getDPI() { return CCEGLView::sharedOpenGLView()->getDPI(); }
};

} // namespace engine
