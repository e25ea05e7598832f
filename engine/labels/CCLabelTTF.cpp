#include "engine/labels/CCLabelTTF.h"

#include "engine/labels/LabelMetrics.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

CCLabelTTF* CCLabelTTF::create()
{
    return initAndAutorelease<CCLabelTTF>([](CCLabelTTF* l) { return l->init(); });
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize)
{
    return create(text, fontName, fontSize, CCSizeZero, kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment)
{
    return create(text, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment)
{
    return initAndAutorelease<CCLabelTTF>([&](CCLabelTTF* l) {
        return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

bool CCLabelTTF::init() { return initWithString("", "Helvetica", 12.f); }

bool CCLabelTTF::initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment)
{
    if (!CCSprite::init()) {
        return false;
    }
    m_fontName = fontName ? fontName : "";
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    setString(text);
    return true;
}

void CCLabelTTF::setString(const char* text)
{
    m_string = text ? text : "";
    updateSize();
}

void CCLabelTTF::setFontName(const char* fontName)
{
    m_fontName = fontName ? fontName : "";
    updateSize();
}

void CCLabelTTF::setFontSize(float fontSize)
{
    m_fontSize = fontSize;
    updateSize();
}

void CCLabelTTF::setDimensions(const CCSize& dimensions)
{
    m_dimensions = dimensions;
    updateSize();
}

void CCLabelTTF::endUpdates()
{
    m_updating = false;
    if (m_layoutPending) {
        updateSize();
    }
}

CCSize CCLabelTTF::getTextSize() const
{
    return LabelMetrics::measure(m_string, LabelMetrics::ttfFont(m_fontName, m_fontSize), m_dimensions.width);
}

void CCLabelTTF::updateSize()
{
    if (m_updating) {
        m_layoutPending = true;
        return;
    }
    m_layoutPending = false;
    CCSize size = getTextSize();
    if (m_dimensions.width > 0.f) {
        size.width = m_dimensions.width;
    }
    if (m_dimensions.height > 0.f) {
        size.height = m_dimensions.height;
    }
    setTextureRect(CCRect(0, 0, size.width, size.height));
}

} // namespace engine
