#include "ccb/dialog/DialogItemEditBoxObj.h"

#include "ccb/dialog/DialogObj.h"
#include "ccb/dialog/DialogTouchPriority.h"
#include "engine/extensions/CCScale9Sprite.h"

using namespace engine;

namespace {

// The leading bytes of text that hold at most count UTF-8 characters.
std::string firstCharacters(const std::string& text, int count)
{
    size_t end = 0;
    for (int n = 0; end < text.size() && n < count; ++n) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return text.substr(0, end);
}

size_t characterCount(const std::string& text)
{
    size_t n = 0;
    for (unsigned char c : text) {
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

bool isPasswordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
}

} // namespace

DialogItemEditBoxObj* DialogItemEditBoxObj::create(DialogObj* dialog, const CCSize& size, int maxLength,
                                                   const std::string& text, const std::string& placeHolder,
                                                   const std::string& itemId, int inputMode, bool countCharacters)
{
    auto* item = new DialogItemEditBoxObj();
    item->autorelease();
    item->m_dialog = dialog;
    item->m_maxLength = maxLength;
    item->m_countCharacters = countCharacters;
    item->m_editBox = CCEditBox::create(size, CCScale9Sprite::create());
    item->m_editBox->setTouchPriority(kDialogControlTouchPriority);
    item->m_editBox->setMaxLength(countCharacters ? 0 : maxLength);
    if (inputMode == kDialogEditBoxInputModePassword) {
        item->m_masked = true;
        item->m_editBox->setInputFlag(kEditBoxInputFlagPassword);
    } else {
        item->m_editBox->setInputMode(static_cast<EditBoxInputMode>(inputMode));
    }
    item->m_editBox->setText(text.c_str());
    item->m_editBox->setPlaceHolder(placeHolder.c_str());
    item->m_editBox->setDelegate(item);
    item->m_editBox->setPosition(CCPointZero);
    item->addChild(item->m_editBox);
    item->setContentSize(size);
    item->setLookupName(itemId);  // what the host's scripts name it by
    item->initWithNode(dialog, itemId);
    return item;
}

const char* DialogItemEditBoxObj::getText() const
{
    return m_editBox->getText();
}

void DialogItemEditBoxObj::setText(const char* text)
{
    m_editBox->setText(text);
}

std::string DialogItemEditBoxObj::getDisplayText() const
{
    if (!m_masked) {
        return getText();
    }
    std::string shown;
    for (size_t i = characterCount(getText()); i > 0; --i) {
        shown += "\xE2\x97\x8F";  // ●
    }
    return shown;
}

void DialogItemEditBoxObj::setFont(const char* fontName, int size)
{
    m_editBox->setFont(fontName, size);
}

void DialogItemEditBoxObj::setPlaceHolder(const char* text)
{
    m_editBox->setPlaceHolder(text);
}

void DialogItemEditBoxObj::setEnabled(bool enabled)
{
    m_editBox->setEnabled(enabled);
}

void DialogItemEditBoxObj::useOnlyKanaPassword(bool on)
{
    m_onlyKana = on;
    m_masked = on;
    m_editBox->setInputFlag(on ? kEditBoxInputFlagPassword : kEditBoxInputFlagInitialCapsAllCharacters);
}

std::string DialogItemEditBoxObj::limitedText(const std::string& text) const
{
    std::string kept = text;
    if (m_onlyKana) {
        size_t end = 0;
        while (end < kept.size() && isPasswordCharacter(kept[end])) {
            ++end;
        }
        kept.resize(end);
    }
    if ((m_countCharacters || m_onlyKana) && m_maxLength > 0) {
        kept = firstCharacters(kept, m_maxLength);
    }
    return kept;
}

void DialogItemEditBoxObj::editBoxEditingDidBegin(CCEditBox* editBox)
{
    (void)editBox;
    if (DialogObjDelegate* delegate = m_dialog ? m_dialog->getDelegate() : nullptr) {
        delegate->editBoxItemEditingDidBegin(getText(), m_itemId);
    }
}

void DialogItemEditBoxObj::editBoxEditingDidEnd(CCEditBox* editBox)
{
    (void)editBox;
    std::string kept = limitedText(getText());
    if (kept != getText()) {
        m_editBox->setText(kept.c_str());
    }
    if (DialogObjDelegate* delegate = m_dialog ? m_dialog->getDelegate() : nullptr) {
        delegate->editBoxItemEditingDidEnd(getText(), m_itemId);
    }
}

void DialogItemEditBoxObj::editBoxReturn(CCEditBox* editBox)
{
    (void)editBox;
    if (DialogObjDelegate* delegate = m_dialog ? m_dialog->getDelegate() : nullptr) {
        delegate->editBoxItemReturn(getText(), m_itemId);
    }
}

CCSize DialogItemEditBoxObj::getItemContentSize()
{
    return getContentSize();
}
