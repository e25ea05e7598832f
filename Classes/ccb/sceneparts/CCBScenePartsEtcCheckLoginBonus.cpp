#include "ccb/sceneparts/CCBScenePartsEtcCheckLoginBonus.h"

#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/CCBScenePartsStampOverview.h"
#include "engine/extensions/CCScrollView.h"

using namespace engine;

CCBScenePartsEtcCheckLoginBonus::~CCBScenePartsEtcCheckLoginBonus() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsEtcCheckLoginBonus::boundMembers()
{
    return {
        boundMember("_ccbStampOverview", _ccbStampOverview),
    };
}

bool CCBScenePartsEtcCheckLoginBonus::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                               CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBScenePartsEtcCheckLoginBonus::onEnter()
{
    CCBScenePartslListContainer::onEnter();
    m_scrollView = dynamic_cast<CCScrollView*>(getParent());
}

void CCBScenePartsEtcCheckLoginBonus::initStampOverview(LoginBonusData data,
                                                        CCBScenePartsStampOverviewDelegate* delegate)
{
    if (!_ccbStampOverview) {
        return;
    }
    _ccbStampOverview->setDelegate(delegate);
    _ccbStampOverview->init(data);
    _ccbStampOverview->setEnableCloseButton(false);
    _ccbStampOverview->setVisible(true);
}

void CCBScenePartsEtcCheckLoginBonus::setScrollTouchEnabled(bool enabled)
{
    if (_ccbStampOverview && _ccbStampOverview->getScrollView()) {
        _ccbStampOverview->getScrollView()->setTouchEnabled(enabled);
    }
}
