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

StepUpSelectScreen::~StepUpSelectScreen()
{
    CC_SAFE_RELEASE(m_statusParameter);
    CC_SAFE_RELEASE(_ccbCaption);
    CC_SAFE_RELEASE(_ccbScrollView);
    CC_SAFE_RELEASE(m_ccbScrollBar);
}

bool StepUpSelectScreen::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    if (pTarget == this && std::strcmp(pMemberVariableName, "_ccbScrollView") == 0) {
        if (!bindRetainedMember<CCBScenePartsIconListView>(_ccbScrollView, isOwnGrid(pNode) ? pNode : nullptr)) {
            CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
            return false;
        }
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbScrollBar", CCBScrollbarObj, m_ccbScrollBar);
    return assignOwnMember(pTarget, pMemberVariableName, pNode);
}

CCNode* StepUpSelectScreen::getScrollView() { return _ccbScrollView; }

void StepUpSelectScreen::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
    if (_ccbFooter && !m_isGuide) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void StepUpSelectScreen::onExit()
{
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneIconList::onExit();
}

void StepUpSelectScreen::attachScrollBar()
{
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    m_scrollBarReady = true;
}

void StepUpSelectScreen::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void StepUpSelectScreen::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

bool StepUpSelectScreen::gridReady() const
{
    return _ccbScrollView && _ccbScrollView->isTouchEnabled() && !_ccbScrollView->getMoveFlag() &&
           !_ccbScrollView->getTouchLockFlag();
}

bool StepUpSelectScreen::guideMessageShown() const { return m_supportMessage && m_supportMessage->isVisible(); }

void StepUpSelectScreen::openStatusPage(int inventoryId, const char* sceneFile)
{
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromInventoryId(inventoryId, sceneFile, "SceneIdle", false);
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed("SceneToStatus");
    }
    playSE("se_00001");
}

void StepUpSelectScreen::completeDialogClose(CCObject* dialog)
{
    CCBSceneIconList::completeDialogClose(dialog);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

// ---- The first step-up guide ----

void StepUpSelectScreen::startGuide(float messageY, int step)
{
    if (!m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchHandler = true;
    }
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
