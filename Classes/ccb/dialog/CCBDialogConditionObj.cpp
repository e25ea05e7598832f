#include "ccb/dialog/CCBDialogConditionObj.h"

#include <vector>

#include "ccb/dialog/DialogNodeUtil.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelProtocol.h"

using namespace engine;

namespace {

const char* const kBlankArrow = "images/layout/button_flick_blank.png";

void collectButtons(CCNode* node, std::vector<CCControlButton*>& out)
{
    CCArray* children = node->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (auto* button = dynamic_cast<CCControlButton*>(child)) {
            out.push_back(button);
        }
        collectButtons(child, out);
    }
}

// The first label below the node that is not a control's own title.
CCLabelProtocol* findText(CCNode* node)
{
    CCArray* children = node->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (dynamic_cast<CCControlButton*>(child)) {
            continue;
        }
        if (auto* label = dynamic_cast<CCLabelProtocol*>(child)) {
            return label;
        }
        if (CCLabelProtocol* label = findText(child)) {
            return label;
        }
    }
    return nullptr;
}

void setArrow(CCControlButton* arrow, bool active)
{
    if (!arrow) {
        return;
    }
    arrow->setEnabled(active);
    if (!active) {
        if (CCScale9Sprite* blank = CCScale9Sprite::create(kBlankArrow)) {
            arrow->setBackgroundSpriteForState(blank, CCControlStateDisabled);
        }
    }
}

} // namespace

void CCBDialogConditionObj::onNodeLoaded(CCNode* node, CCNodeLoader* nodeLoader)
{
    (void)node;
    (void)nodeLoader;
    m_text = findText(this);
    std::vector<CCControlButton*> buttons;
    collectButtons(this, buttons);
    m_left = buttons.size() > 0 ? buttons[0] : nullptr;
    m_right = buttons.size() > 1 ? buttons[1] : nullptr;
    wireDialogControl(m_left, this, cccontrol_selector(CCBDialogConditionObj::pressedLeft));
    wireDialogControl(m_right, this, cccontrol_selector(CCBDialogConditionObj::pressedRight));
}

void CCBDialogConditionObj::setCcbTextVal(const char* text)
{
    if (m_text) {
        m_text->setString(text ? text : "");
    }
}

std::string CCBDialogConditionObj::getCcbTextVal() const
{
    return m_text ? m_text->getString() : "";
}

void CCBDialogConditionObj::setArrowsActive(bool left, bool right)
{
    setArrow(m_left, left);
    setArrow(m_right, right);
}

void CCBDialogConditionObj::pressedLeft(CCObject* sender, unsigned int event)
{
    (void)sender;
    (void)event;
    if (m_listener) {
        m_listener->pressedConditionArrow(this, -1);
    }
}

void CCBDialogConditionObj::pressedRight(CCObject* sender, unsigned int event)
{
    (void)sender;
    (void)event;
    if (m_listener) {
        m_listener->pressedConditionArrow(this, +1);
    }
}
