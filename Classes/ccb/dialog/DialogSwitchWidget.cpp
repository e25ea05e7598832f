#include "ccb/dialog/DialogSwitchWidget.h"

#include "ccb/dialog/DialogNodeUtil.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

DialogSwitchWidget::~DialogSwitchWidget()
{
    CC_SAFE_RELEASE(m_checkMark);
}

void DialogSwitchWidget::onNodeLoaded(CCNode* node, CCNodeLoader* nodeLoader)
{
    (void)node;
    (void)nodeLoader;
    m_button = findFirstDescendant<CCControlButton>(this);
    wireDialogControl(m_button, this, cccontrol_selector(DialogSwitchWidget::pressedSwitch));
    setCheck(m_check);
}

bool DialogSwitchWidget::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBERVARIABLEASSIGNER_GLUE(this, "_ccbCheck", CCNode*, m_checkMark);
    return false;
}

void DialogSwitchWidget::setCheck(bool on)
{
    m_check = on;
    if (m_checkMark) {
        m_checkMark->setVisible(on);
    }
}

void DialogSwitchWidget::pressedSwitch(CCObject* sender, unsigned int event)
{
    (void)sender;
    (void)event;
    if (m_listener) {
        m_listener->pressedSwitchWidget(this);
    }
}
