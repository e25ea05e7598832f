#include "engine/extensions/CCEditBox.h"

#include "engine/extensions/CCScale9Sprite.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

CCEditBox* CCEditBox::create(const CCSize& size, CCScale9Sprite* normalBackground, CCScale9Sprite* pressedBackground,
                             CCScale9Sprite* disabledBackground)
{
    CCEditBox* box = initAndAutorelease<CCEditBox>(
        [&](CCEditBox* b) { return b->initWithSizeAndBackgroundSprite(size, normalBackground); });
    if (box) {
        if (pressedBackground) box->setBackgroundSpriteForState(pressedBackground, CCControlStateHighlighted);
        if (disabledBackground) box->setBackgroundSpriteForState(disabledBackground, CCControlStateDisabled);
    }
    return box;
}

bool CCEditBox::initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* normalBackground)
{
    if (!initWithBackgroundSprite(normalBackground)) {
        return false;
    }
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    setPosition(CCPoint(0, 0));
    addTargetWithActionForControlEvents(this, cccontrol_selector(CCEditBox::touchUpInside),
                                        CCControlEventTouchUpInside);
    return true;
}

std::string CCEditBox::limited(const std::string& text) const
{
    if (m_nMaxLength <= 0 || text.size() <= static_cast<size_t>(m_nMaxLength)) {
        return text;
    }
    size_t end = static_cast<size_t>(m_nMaxLength);
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;  // back to the start of the character that would be split
    }
    return text.substr(0, end);
}

void CCEditBox::setText(const char* text) { m_strText = limited(text ? text : ""); }

void CCEditBox::setMaxLength(int maxLength)
{
    m_nMaxLength = maxLength;
    m_strText = limited(m_strText);
}

void CCEditBox::setFont(const char* fontName, int fontSize)
{
    setFontName(fontName);
    m_nFontSize = fontSize;
}

void CCEditBox::setPlaceholderFont(const char* fontName, int fontSize)
{
    m_strPlaceholderFontName = fontName ? fontName : "";
    m_nPlaceholderFontSize = fontSize;
}

void CCEditBox::touchUpInside(CCObject*, CCControlEvent) { openKeyboard(); }

void CCEditBox::openKeyboard()
{
    if (m_bEditing) {
        return;
    }
    m_bEditing = true;
    if (m_pDelegate) {
        m_pDelegate->editBoxEditingDidBegin(this);
    }
}

bool CCEditBox::typeText(const std::string& text)
{
    if (!isEnabled() || !isVisible() || !hasVisibleParents() || !isTouchEnabled()) {
        return false;
    }
    retain();  // the delegate may let go of the box
    openKeyboard();
    m_strText = limited(text);
    if (m_pDelegate) m_pDelegate->editBoxTextChanged(this, m_strText);
    m_bEditing = false;
    if (m_pDelegate) m_pDelegate->editBoxEditingDidEnd(this);
    if (m_pDelegate) m_pDelegate->editBoxReturn(this);
    release();
    return true;
}

} // namespace engine
