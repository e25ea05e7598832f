#include "ccb/dialog/DialogItemButtonGroupObj.h"

#include <algorithm>

#include "ccb/dialog/DialogNodeUtil.h"
#include "common/CCLocalizedString.h"
#include "engine/base/CCLog.h"

using namespace engine;

namespace {

const float kButtonSpacing = 8.f;

} // namespace

DialogItemButtonGroupObj* DialogItemButtonGroupObj::create(CCNode* dialog, const DialogCustomBtnSeting* settings,
                                                           int count, const std::string& itemId, float width,
                                                           const CCSize& buttonSize)
{
    auto* item = new DialogItemButtonGroupObj();
    item->autorelease();
    item->m_width = width;
    item->initButtons(settings, count, buttonSize);
    item->initWithNode(dialog, itemId);
    return item;
}

bool DialogItemButtonGroupObj::initButtons(const DialogCustomBtnSeting* settings, int count, const CCSize& buttonSize)
{
    for (int i = 0; settings && i < count; ++i) {
        const std::string& file = settings[i].file.empty() ? std::string(DIALOG_BUTTON_STANDARD_FILE) : settings[i].file;
        CCBDialogBtnObj* button = CCBDialogBtnObj::readObjFile(file.c_str());
        if (!button) {
            Log::writef(LogLevel::Error, "dialog", "button %s left out", settings[i].name.c_str());
            continue;
        }
        button->setName(settings[i].name);
        button->setLookupName(settings[i].title);
        button->setString(CCLocalizedString(settings[i].title.c_str(), ""));
        if (buttonSize.width > 0.f && buttonSize.height > 0.f) {
            button->setButtonSize(buttonSize);
        }
        button->setDelegate(this);
        addChild(button);
        m_buttons.push_back(button);
    }
    formationUpdate();
    return true;
}

void DialogItemButtonGroupObj::pressedDialogButton(CCBDialogBtnObj* button)
{
    if (m_delegate) {
        m_delegate->pressedDialogButton(button);
    }
}

void DialogItemButtonGroupObj::setEnableButtonName(const char* name, bool enabled)
{
    for (CCBDialogBtnObj* button : m_buttons) {
        if (name && button->getName() == name) {
            button->setDisenable(!enabled);
        }
    }
}

void DialogItemButtonGroupObj::setColorButtonName(const char* name, const ccColor3B& colour)
{
    for (CCBDialogBtnObj* button : m_buttons) {
        if (name && button->getName() == name) {
            button->setStringColor(colour);
        }
    }
}

CCBDialogBtnObj* DialogItemButtonGroupObj::getButtonByName(const std::string& name) const
{
    for (CCBDialogBtnObj* button : m_buttons) {
        if (button->getName() == name) {
            return button;
        }
    }
    return nullptr;
}

void DialogItemButtonGroupObj::formationUpdate()
{
    const size_t columns = m_columns > 0 ? static_cast<size_t>(m_columns) : std::max<size_t>(m_buttons.size(), 1);
    float cellWidth = 0.f;
    float cellHeight = 0.f;
    for (CCBDialogBtnObj* button : m_buttons) {
        cellWidth = std::max(cellWidth, button->getButtonSize().width);
        cellHeight = std::max(cellHeight, button->getButtonSize().height);
    }
    const size_t rows = m_buttons.empty() ? 0 : (m_buttons.size() + columns - 1) / columns;
    const size_t used = std::min(columns, m_buttons.size());
    float rowWidth = used * cellWidth + (used > 1 ? (used - 1) * kButtonSpacing : 0.f);
    float width = std::max(m_width, rowWidth);
    float height = rows * cellHeight + (rows > 1 ? (rows - 1) * kButtonSpacing : 0.f);
    setContentSize(CCSize(width, height));
    // Spread the cells evenly over the row's width; rows from the top.
    float step = used > 1 ? (width - cellWidth) / (used - 1) : 0.f;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        size_t column = i % columns;
        size_t row = i / columns;
        float x = used > 1 ? -width / 2 + cellWidth / 2 + column * step : 0.f;
        float y = height / 2 - cellHeight / 2 - row * (cellHeight + kButtonSpacing);
        m_buttons[i]->placeCentreAt(CCPoint(x, y));
    }
}

CCSize DialogItemButtonGroupObj::getItemContentSize()
{
    return getContentSize();
}
