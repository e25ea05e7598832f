#include "ccb/dialog/CCBDialogBtnObj.h"

#include "ccb/dialog/DialogNodeUtil.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

CCBDialogBtnObj* CCBDialogBtnObj::readObjFile(const char* file)
{
    CCNode* root = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file);
    auto* button = dynamic_cast<CCBDialogBtnObj*>(root);
    if (!button) {
        Log::writef(LogLevel::Error, "dialog", "no dialog button in %s", file ? file : "(null)");
    }
    return button;
}

void CCBDialogBtnObj::onNodeLoaded(CCNode* node, CCNodeLoader* nodeLoader)
{
    (void)node;
    (void)nodeLoader;
    m_button = findFirstDescendant<CCControlButton>(this);
    m_centredOnOrigin = m_button && m_button->getParent() == this && m_button->getPositionX() == 0.f &&
                        m_button->getPositionY() == 0.f;
    wireDialogControl(m_button, this, cccontrol_selector(CCBDialogBtnObj::pressedButton));
}

void CCBDialogBtnObj::setString(const char* title)
{
    if (m_button) {
        m_button->setTitleForState(CCString::create(title ? title : ""), CCControlStateNormal);
    }
}

const char* CCBDialogBtnObj::getString() const
{
    CCString* title = m_button ? m_button->getTitleForState(CCControlStateNormal) : nullptr;
    return title ? title->getCString() : "";
}

void CCBDialogBtnObj::setStringColor(const ccColor3B& colour)
{
    if (m_button) {
        m_button->setTitleColorForState(colour, CCControlStateNormal);
    }
}

ccColor3B CCBDialogBtnObj::getStringColor() const
{
    return m_button ? m_button->getTitleColorForState(CCControlStateNormal) : ccColor3B{255, 255, 255};
}

void CCBDialogBtnObj::setDisenable(bool disabled)
{
    m_disabled = disabled;
    if (m_button) {
        m_button->setEnabled(!disabled);
    }
}

CCSize CCBDialogBtnObj::getButtonSize() const
{
    const CCSize& own = getContentSize();
    if ((own.width > 0.f && own.height > 0.f) || !m_button) {
        return own;
    }
    return m_button->getContentSize();
}

void CCBDialogBtnObj::setButtonSize(const CCSize& size)
{
    if (m_button) {
        // The file centres the button on its holder; it stays centred at the new size.
        m_button->setPreferredSize(size);
        m_button->setPosition(m_centredOnOrigin ? CCPointZero : CCPoint(size.width / 2.f, size.height / 2.f));
    }
    setContentSize(size);
}

void CCBDialogBtnObj::placeCentreAt(const CCPoint& centre)
{
    if (m_centredOnOrigin) {
        setPosition(centre);
    } else {
        placeCentred(this, getButtonSize(), centre);
    }
}

void CCBDialogBtnObj::pressedButton(CCObject* sender, unsigned int event)
{
    (void)sender;
    (void)event;
    if (!m_disabled && m_delegate) {
        m_delegate->pressedDialogButton(this);
    }
}
