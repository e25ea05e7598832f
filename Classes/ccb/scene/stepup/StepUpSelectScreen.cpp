#include "ccb/scene/stepup/StepUpSelectScreen.h"

#include <cstring>
#include <string>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "data/TutorialManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

constexpr int kCursorTag = 100;

} // namespace

StepUpSelectScreen::~StepUpSelectScreen() { CC_SAFE_RELEASE(_ccbScrollView); }

bool StepUpSelectScreen::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, listPartSlots());
    if (pTarget == this && std::strcmp(pMemberVariableName, "_ccbScrollView") == 0) {
        if (!bindRetainedMember<CCBScenePartsIconListView>(_ccbScrollView, isOwnGrid(pNode) ? pNode : nullptr)) {
            CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
            return false;
        }
        return true;
    }
    return assignOwnMember(pTarget, pMemberVariableName, pNode);
}

CCNode* StepUpSelectScreen::getScrollView() { return _ccbScrollView; }

void StepUpSelectScreen::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (!m_isGuide) {
        setFooterMenuEnabled(enabled);
    }
}

void StepUpSelectScreen::onExit()
{
    leaveTouchesAndFooter();
    CCBSceneIconList::onExit();
}

bool StepUpSelectScreen::guideMessageShown() const { return m_supportMessage && m_supportMessage->isVisible(); }

// ---- The first step-up guide ----

void StepUpSelectScreen::startGuide(float messageY, int step)
{
    claimGuideTouches();
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setEnabled(false);
    }
    if (!m_supportMessage) {
        m_supportMessage = powerup_guide::createSupportMessage(this, messageY);
    }
    if (m_supportMessage) {
        m_supportMessage->showMessage(static_cast<SUPPORT_MESSAGE>(m_guideMessageId));
        m_supportMessage->setVisible(true);
    }
    TutorialManager::sharedTutorialManager()->setFirstStepupStep(step);
}

void StepUpSelectScreen::pointAtGuideIcon(int inventoryId)
{
    if (!_ccbScrollView) {
        return;
    }
    CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(_ccbScrollView->getTagByInventoryId(inventoryId));
    if (icon) {
        const CCSize size = icon->getContentSize();
        powerup_guide::addCursor(icon, kCursorTag, CCSize(size.width + 6.f, size.height + 6.f),
                                 CCPoint(size.width / 2.f, 0.f), 180.f);
        if (size.width < 200.f) {
            icon->setZOrder(100);
        }
    }
}
