#pragma once
// A system-font label: text, font name and size, optional dimensions and alignments. With a
// dimensions width the text wraps at it and the label is that wide; a dimensions height fixes
// the height. Other sizes follow LabelMetrics.

#include <string>

#include "engine/labels/CCLabelProtocol.h"
#include "engine/labels/CCTextAlignment.h"
#include "engine/sprites/CCSprite.h"

namespace engine {

class CCLabelTTF : public CCSprite, public CCLabelProtocol {
public:
    CCLabelTTF() = default;
    ~CCLabelTTF() override = default;

    static CCLabelTTF* create();
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize);
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                              CCTextAlignment hAlignment);
    static CCLabelTTF* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                              CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);
    bool init() override;
    bool initWithString(const char* text, const char* fontName, float fontSize,
                        const CCSize& dimensions = CCSizeZero, CCTextAlignment hAlignment = kCCTextAlignmentCenter,
                        CCVerticalTextAlignment vAlignment = kCCVerticalTextAlignmentTop);

    void setString(const char* text) override;
    const char* getString() const override { return m_string.c_str(); }
    void setFontName(const char* fontName);
    const char* getFontName() const { return m_fontName.c_str(); }
    void setFontSize(float fontSize);
    float getFontSize() const { return m_fontSize; }
    void setDimensions(const CCSize& dimensions);
    const CCSize& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(CCTextAlignment alignment) { m_hAlignment = alignment; }
    CCTextAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(CCVerticalTextAlignment alignment) { m_vAlignment = alignment; }
    CCVerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }

    // The text as laid out: its widest line by its lines, at the font's metrics and wrapped at
    // the dimensions width. A dimensions height smaller than this shows only the lines in it.
    CCSize getTextSize() const;

    // Between these the setters only record, and the text is laid out once, at endUpdates.
    void beginUpdates() { m_updating = true; }
    void endUpdates();

protected:
    // Lays the text out now, or at endUpdates.
    void updateSize();

    std::string m_string;
    std::string m_fontName = "Helvetica";
    float m_fontSize = 12.f;
    CCSize m_dimensions;
    CCTextAlignment m_hAlignment = kCCTextAlignmentCenter;
    CCVerticalTextAlignment m_vAlignment = kCCVerticalTextAlignmentTop;
    bool m_updating = false;
    bool m_layoutPending = false;
};

} // namespace engine
