#include "engine/labels/CCLabelBMFont.h"

#include "engine/labels/LabelMetrics.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

CCLabelBMFont* CCLabelBMFont::create()
{
    return initAndAutorelease<CCLabelBMFont>([](CCLabelBMFont* l) { return l->init(); });
}

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile, float width, CCTextAlignment alignment,
                                     CCPoint imageOffset)
{
    return initAndAutorelease<CCLabelBMFont>(
        [&](CCLabelBMFont* l) { return l->initWithString(text, fntFile, width, alignment, imageOffset); });
}

CCLabelBMFont::~CCLabelBMFont()
{
    // The letters are let go as removeChild would, but left in the children, which the node
    // releases as a whole: a search of the children per letter would cost the square.
    for (CCSprite* sprite : m_characters) {
        if (sprite->getParent() == this) {
            if (m_bRunning) {
                sprite->onExitTransitionDidStart();
                sprite->onExit();
            }
            sprite->cleanup();
            sprite->setParent(nullptr);
        }
        sprite->release();
    }
}

void CCLabelBMFont::releaseCharacters()
{
    for (CCSprite* sprite : m_characters) {
        removeChild(sprite, true);
        sprite->release();
    }
    m_characters.clear();
}

bool CCLabelBMFont::init() { return initWithString(nullptr, nullptr); }

bool CCLabelBMFont::initWithString(const char* text, const char* fntFile, float width, CCTextAlignment alignment,
                                   CCPoint imageOffset)
{
    initWithTexture(nullptr, 0);
    m_cascadeColor = true;
    m_cascadeOpacity = true;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_sFntFile = fntFile ? fntFile : "";
    m_fWidth = width;
    m_eAlignment = alignment;
    m_tImageOffset = imageOffset;
    setString(text);
    return true;
}

void CCLabelBMFont::setString(const char* text) { setString(text, true); }

void CCLabelBMFont::setString(const char* text, bool)
{
    m_sString = text ? text : "";
    updateLabel();
}

void CCLabelBMFont::setFntFile(const char* fntFile)
{
    m_sFntFile = fntFile ? fntFile : "";
    updateLabel();
}

void CCLabelBMFont::setWidth(float width)
{
    m_fWidth = width;
    updateLabel();
}

void CCLabelBMFont::setAlignment(CCTextAlignment alignment)
{
    m_eAlignment = alignment;
    updateLabel();
}

CCSprite* CCLabelBMFont::getCharacterSprite(unsigned int index) const
{
    return index < m_characters.size() ? m_characters[index] : nullptr;
}

void CCLabelBMFont::updateLabel()
{
    // New text, new letters: colours given to single letters do not carry over.
    releaseCharacters();

    FontMetrics metrics = LabelMetrics::bitmapFont(m_sFntFile);
    LabelLayout layout = LabelMetrics::layout(m_sString, metrics, m_fWidth);
    const float lines = float(layout.lineLengths.size());
    m_characters.reserve(layout.glyphs.size());
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const LabelGlyph& g = layout.glyphs[i];
        float lineWidth = layout.lineWidths[g.line];
        float shift = m_eAlignment == kCCTextAlignmentCenter  ? (layout.size.width - lineWidth) / 2.f
                      : m_eAlignment == kCCTextAlignmentRight ? layout.size.width - lineWidth
                                                              : 0.f;
        CCSprite* sprite = CCSprite::create();
        sprite->setTextureRect(CCRect(0, 0, g.visible ? g.advance : 0.f, metrics.lineHeight));
        sprite->setPosition(CCPoint(shift + g.x + 0.5f * g.advance,
                                    (lines - float(g.line) - 0.5f) * metrics.lineHeight));
        sprite->setVisible(g.visible);
        CCNode::addChild(sprite, 0, int(i));
        sprite->updateDisplayedColor(m_displayedColor);
        sprite->updateDisplayedOpacity(m_displayedOpacity);
        sprite->retain();
        m_characters.push_back(sprite);
    }
    setContentSize(layout.size);
}

} // namespace engine
