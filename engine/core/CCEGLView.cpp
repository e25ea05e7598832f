#include "engine/core/CCEGLView.h"

#include <algorithm>

namespace engine {

CCEGLView* CCEGLView::sharedOpenGLView()
{
    static CCEGLView view;
    return &view;
}

void CCEGLView::setFrameSize(float width, float height)
{
    m_frameSize = CCSize(width, height);
    update();
}

void CCEGLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0.f || height <= 0.f) {
        return;
    }
    m_designSize = CCSize(width, height);
    m_policy = policy;
    update();
}

void CCEGLView::update()
{
    float sx = m_frameSize.width / m_designSize.width;
    float sy = m_frameSize.height / m_designSize.height;
    switch (m_policy) {
    case kResolutionNoBorder: m_scaleX = m_scaleY = std::max(sx, sy); break;
    case kResolutionShowAll: m_scaleX = m_scaleY = std::min(sx, sy); break;
    case kResolutionFixedHeight: m_scaleX = m_scaleY = sy; break;
    case kResolutionFixedWidth: m_scaleX = m_scaleY = sx; break;
    default: m_scaleX = sx; m_scaleY = sy; break;
    }
    float vw = m_designSize.width * m_scaleX;
    float vh = m_designSize.height * m_scaleY;
    m_viewPort = CCRect((m_frameSize.width - vw) / 2.f, (m_frameSize.height - vh) / 2.f, vw, vh);
}

CCSize CCEGLView::getVisibleSize() const
{
    if (m_hasVisibleOverride) {
        return m_visibleSize;
    }
    if (m_policy == kResolutionNoBorder) {
        return CCSize(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    }
    return m_designSize;
}

CCPoint CCEGLView::getVisibleOrigin() const
{
    if (m_hasVisibleOverride) {
        return m_visibleOrigin;
    }
    if (m_policy == kResolutionNoBorder) {
        CCSize v = getVisibleSize();
        return CCPoint((m_designSize.width - v.width) / 2.f, (m_designSize.height - v.height) / 2.f);
    }
    return CCPointZero;
}

void CCEGLView::setVisibleRectOverride(const CCPoint& origin, const CCSize& size)
{
    m_hasVisibleOverride = true;
    m_visibleOrigin = origin;
    m_visibleSize = size;
}

void CCEGLView::reset()
{
    *this = CCEGLView();
}

} // namespace engine
