#include "ccb/sceneparts/CCBScenePartsGachaDialog.h"

#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/CCBScenePartsListGachaInfo.h"
#include "engine/extensions/CCControl.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

CCBScenePartsGachaDialog::~CCBScenePartsGachaDialog()
{
    m_delegate = nullptr;
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsGachaDialog::boundMembers()
{
    return {
        boundMember("m_ccbButtonName", m_ccbButtonName),
        boundMember("m_ccbScrollView", m_ccbScrollView),
    };
}

bool CCBScenePartsGachaDialog::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBScenePartsGachaDialog::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedGacha:", CCBScenePartsGachaDialog::pressedGacha);
    return nullptr;
}

void CCBScenePartsGachaDialog::pressedGacha(CCObject*, unsigned int controlEvent)
{
    if (m_delegate) {
        m_delegate->pressedGacha(this, controlEvent);
    }
}

void CCBScenePartsGachaDialog::setLayoutData(const std::string& gachaId, const char* buttonText)
{
    if (m_ccbButtonName) {
        m_ccbButtonName->setString(buttonText ? buttonText : "");
    }
    if (!m_ccbScrollView) {
        return;
    }
    if (auto* list = dynamic_cast<CCBScenePartsListGachaInfo*>(m_ccbScrollView->getContainer())) {
        list->createList(gachaId);
    }
    m_ccbScrollView->setContentOffset(m_ccbScrollView->minContainerOffset(), false);
}
