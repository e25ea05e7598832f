#pragma once
// A bitmap-font label. Each character of its text is one child sprite, in text order, tagged
// with its index (a "\n" or a space a line broke at is an invisible child), so characters can
// be recoloured one by one. Sizes follow LabelMetrics (the .fnt file's line height and advances);
// its glyph pages are not read.

#include <string>
#include <vector>

#include "engine/core/CCProtocols.h"
#include "engine/labels/CCLabelProtocol.h"
#include "engine/labels/CCTextAlignment.h"
#include "engine/sprites/CCSpriteBatchNode.h"

namespace engine {

class CCSprite;

constexpr float kCCLabelAutomaticWidth = -1.f;

class CCLabelBMFont : public RGBAImpl<CCSpriteBatchNode>, public CCLabelProtocol {
public:
    CCLabelBMFont() = default;
    ~CCLabelBMFont() override;

    static CCLabelBMFont* create();
    static CCLabelBMFont* create(const char* text, const char* fntFile, float width = kCCLabelAutomaticWidth,
                                 CCTextAlignment alignment = kCCTextAlignmentLeft,
                                 CCPoint imageOffset = CCPointZero);
    bool init() override;
    bool initWithString(const char* text, const char* fntFile, float width = kCCLabelAutomaticWidth,
                        CCTextAlignment alignment = kCCTextAlignmentLeft, CCPoint imageOffset = CCPointZero);

    void setString(const char* text) override;
    void setString(const char* text, bool needUpdateLabel);
    const char* getString() const override { return m_sString.c_str(); }
    void setCString(const char* text) { setString(text); }

    void setFntFile(const char* fntFile);
    const char* getFntFile() const { return m_sFntFile.c_str(); }
    // The line width the text wraps at; 0 or less does not wrap.
    void setWidth(float width);
    float getWidth() const { return m_fWidth; }
    void setAlignment(CCTextAlignment alignment);
    CCTextAlignment getAlignment() const { return m_eAlignment; }
    void setLineBreakWithoutSpace(bool) {}

    // The character sprite at index i of the text, or null past the end.
    CCSprite* getCharacterSprite(unsigned int index) const;
    unsigned int getCharacterCount() const { return static_cast<unsigned int>(m_characters.size()); }

    using CCSpriteBatchNode::addChild;
    // Any node may be added to a label.
    void addChild(CCNode* child, int zOrder, int tag) override { CCNode::addChild(child, zOrder, tag); }

protected:
    void updateLabel();
    void releaseCharacters();

    std::string m_sString;
    std::string m_sFntFile;
    float m_fWidth = kCCLabelAutomaticWidth;
    CCTextAlignment m_eAlignment = kCCTextAlignmentLeft;
    CCPoint m_tImageOffset;
    std::vector<CCSprite*> m_characters;  // retained children, in text order
};

} // namespace engine
