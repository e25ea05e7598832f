#include "engine/textures/CCTexture2D.h"

#include "engine/core/CCDirector.h"
#include "engine/textures/CCImage.h"

namespace engine {

namespace {
CCTexture2DPixelFormat g_defaultAlphaPixelFormat = kCCTexture2DPixelFormat_Default;
} // namespace

bool CCTexture2D::initWithImage(CCImage* image)
{
    if (!image || image->getWidth() == 0 || image->getHeight() == 0) {
        return false;
    }
    m_pixelsWide = image->getWidth();
    m_pixelsHigh = image->getHeight();
    float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    if (scale <= 0.f) {
        scale = 1.f;
    }
    m_contentSize = CCSize(float(m_pixelsWide) / scale, float(m_pixelsHigh) / scale);
    m_pixelFormat = g_defaultAlphaPixelFormat;
    return true;
}

void CCTexture2D::setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format) { g_defaultAlphaPixelFormat = format; }

CCTexture2DPixelFormat CCTexture2D::defaultAlphaPixelFormat() { return g_defaultAlphaPixelFormat; }

} // namespace engine
