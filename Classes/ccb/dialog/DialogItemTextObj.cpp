#include "ccb/dialog/DialogItemTextObj.h"

#include "engine/core/CCDirector.h"
#include "engine/core/CCLayer.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {

const char* const kFontName = "Helvetica";

// The widest a dialog text may be: the dialog's width cap less the text's side insets.
float maxTextWidth()
{
    return CCDirector::sharedDirector()->getWinSize().width * 0.95f - 12.f;
}

} // namespace

const float DialogItemTextObj::kTitleFontSize = 16.f;

float DialogItemTextObj::fontSizeOfClass(int fontClass)
{
    switch (fontClass) {
    case kDialogFontSmall: return 12.f;
    case kDialogFontLarge: return 16.f;
    default: return 14.f;
    }
}

DialogItemTextObj* DialogItemTextObj::create(CCNode* dialog, const std::string& text, int textAlignment,
                                             int itemAlignment, const ccColor3B& colour, float fontSize,
                                             const std::string& itemId)
{
    auto* item = new DialogItemTextObj();
    item->autorelease();
    item->initText(text, textAlignment, colour, fontSize);
    item->setDialogAlignment(itemAlignment);
    item->initWithNode(dialog, itemId);
    return item;
}

bool DialogItemTextObj::initText(const std::string& text, int textAlignment, const ccColor3B& colour, float fontSize)
{
    m_label = CCLabelTTF::create("", kFontName, fontSize);
    m_label->setHorizontalAlignment(static_cast<CCTextAlignment>(textAlignment));
    m_label->setColor(colour);
    addChild(m_label);
    m_line = CCLayerColor::create(ccColor4B{255, 255, 255, 255}, 0.f, 1.f);
    m_line->setVisible(false);
    addChild(m_line);
    setString(text.c_str());
    return true;
}

void DialogItemTextObj::setString(const char* text)
{
    const std::string value = text ? text : "";
    m_label->setDimensions(CCSizeZero);
    m_label->setString(value.c_str());
    m_label->setVisible(value.find(DIALOG_SPACER_MARKER) == std::string::npos);
    fitLabel();
}

const char* DialogItemTextObj::getString() const
{
    return m_label->getString();
}

void DialogItemTextObj::fitLabel()
{
    if (m_label->getContentSize().width > maxTextWidth()) {
        m_label->setDimensions(CCSize(maxTextWidth(), 0.f));
    }
    CCSize size = m_label->getContentSize();
    setContentSize(getItemContentSize());
    m_label->setPosition(CCPointZero);
    m_line->changeWidth(size.width);
    m_line->setPosition(CCPoint(-size.width / 2, -size.height / 2));
}

void DialogItemTextObj::setLineVisible(bool visible)
{
    m_line->setVisible(visible);
}

bool DialogItemTextObj::isLineVisible() const
{
    return m_line->isVisible();
}

void DialogItemTextObj::setFontColor(const ccColor3B& colour)
{
    m_label->setColor(colour);
}

CCSize DialogItemTextObj::getItemContentSize()
{
    return m_label->getContentSize();
}
