#pragma once
// A texture: the size of its picture in pixels and in points, and the key it is cached under.
// Nothing is uploaded; pixel formats and parameters are recorded only.

#include <string>

#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"

namespace engine {

class CCImage;

enum CCTexture2DPixelFormat {
    kCCTexture2DPixelFormat_RGBA8888,
    kCCTexture2DPixelFormat_RGB888,
    kCCTexture2DPixelFormat_RGB565,
    kCCTexture2DPixelFormat_A8,
    kCCTexture2DPixelFormat_I8,
    kCCTexture2DPixelFormat_AI88,
    kCCTexture2DPixelFormat_RGBA4444,
    kCCTexture2DPixelFormat_RGB5A1,
    kCCTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_RGBA8888,
};

class CCTexture2D : public CCObject {
public:
    CCTexture2D() = default;
    ~CCTexture2D() override = default;

    // Points are pixels divided by the director's content scale factor at the time of loading.
    bool initWithImage(CCImage* image);

    unsigned int getPixelsWide() const { return m_pixelsWide; }
    unsigned int getPixelsHigh() const { return m_pixelsHigh; }
    const CCSize& getContentSize() const { return m_contentSize; }
    CCSize getContentSizeInPixels() const { return CCSize(float(m_pixelsWide), float(m_pixelsHigh)); }
    CCTexture2DPixelFormat getPixelFormat() const { return m_pixelFormat; }

    // The cache key (a full path, or the key given with the bytes); empty when uncached.
    const std::string& getPath() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }

    void setAntiAliasTexParameters() { m_antiAlias = true; }
    void setAliasTexParameters() { m_antiAlias = false; }
    bool isAntiAlias() const { return m_antiAlias; }

    static void setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format);
    static CCTexture2DPixelFormat defaultAlphaPixelFormat();

private:
    unsigned int m_pixelsWide = 0;
    unsigned int m_pixelsHigh = 0;
    CCSize m_contentSize;
    CCTexture2DPixelFormat m_pixelFormat = kCCTexture2DPixelFormat_Default;
    std::string m_path;
    bool m_antiAlias = true;
};

} // namespace engine
