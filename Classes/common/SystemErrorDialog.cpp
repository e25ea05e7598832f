#include "common/SystemErrorDialog.h"

#include "ccb/dialog/DialogObj.h"

namespace {
const int kStandardFrame = 1;
}

SystemErrorDialog::~SystemErrorDialog()
{
    CC_SAFE_RELEASE(m_dialog);
}

void SystemErrorDialog::initDialog(const char* title, const char* info)
{
    CC_SAFE_RELEASE_NULL(m_dialog);
    m_dialog = DialogObj::dialogWithFrameNode(this, kStandardFrame);
    m_dialog->retain();
    m_dialog->setDelegate(this);
    m_dialog->setPosition(engine::CCPoint(160, 240));
    m_dialog->addItemTitleString(title ? title : "", "title");
    m_dialog->addItemString(info ? info : "", "info_1");
    addChild(m_dialog);
}

void SystemErrorDialog::onEnter()
{
    DialogModalLayer::onEnter();
    if (m_dialog) {
        m_dialog->open();
    }
}
