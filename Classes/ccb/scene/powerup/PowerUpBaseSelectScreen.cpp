#include "ccb/scene/powerup/PowerUpBaseSelectScreen.h"

#include <cstring>
#include <string>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

const char* const kStatusScene = "CCBSceneStatus.ccbi";
constexpr int kSortImageSet = 0;

void setButton(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
    }
}

} // namespace

PowerUpBaseSelectScreen::~PowerUpBaseSelectScreen()
{
    CC_SAFE_RELEASE(m_statusParameter);
    CCObject* members[] = {_ccbScrollView, _ccbScenePartsPopStatus, _ccbLabelHaveCnt, _ccbCaption, _ccbMessageWindow,
                           m_ccbScrollBar};
    for (CCObject* member : members) {
        CC_SAFE_RELEASE(member);
    }
}

SEL_CCControlHandler PowerUpBaseSelectScreen::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", PowerUpBaseSelectScreen::pressedClose);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool PowerUpBaseSelectScreen::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    if (pTarget == this && std::strcmp(pMemberVariableName, "_ccbScrollView") == 0) {
        if (!bindRetainedMember<CCBScenePartsIconListView>(_ccbScrollView, isOwnGrid(pNode) ? pNode : nullptr)) {
            CCBSceneHandler::logBindingError(__FILE__, __func__, __LINE__);
            return false;
        }
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbScenePartsPopStatus", CCBScenePartsPopStatus, _ccbScenePartsPopStatus);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelHaveCnt", CCLabelBMFont, _ccbLabelHaveCnt);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbMessageWindow", CCNode, _ccbMessageWindow);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbScrollBar", CCBScrollbarObj, m_ccbScrollBar);
    MessageManager messages;
    setLabel2NodeFromMessageLabel_("_text_Number", "MESSAGE_POSSESS_NUM", &messages, pTarget, pMemberVariableName,
                                   pNode);
    assignMessageLabels(pTarget, pMemberVariableName, pNode);
    return true;
}

CCNode* PowerUpBaseSelectScreen::getScrollView() { return _ccbScrollView; }

void PowerUpBaseSelectScreen::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void PowerUpBaseSelectScreen::onExit()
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

void PowerUpBaseSelectScreen::attachScrollBar()
{
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    m_scrollBarReady = true;
}

void PowerUpBaseSelectScreen::setCaptionButtonsEnabled(bool enabled)
{
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
    }
    setButton(dynamic_cast<CCControlButton*>(_ccbSortButton), enabled);
}

void PowerUpBaseSelectScreen::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void PowerUpBaseSelectScreen::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void PowerUpBaseSelectScreen::pressedClose(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
}

void PowerUpBaseSelectScreen::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Taps ----

bool PowerUpBaseSelectScreen::gridReady() const
{
    return _ccbScrollView && _ccbScrollView->isTouchEnabled() && !_ccbScrollView->getMoveFlag() &&
           !_ccbScrollView->getTouchLockFlag();
}

void PowerUpBaseSelectScreen::openStatus(int inventoryId)
{
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromInventoryId(inventoryId, sceneFile(), "SceneIdle", false);
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = kStatusScene;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed("SceneToStatus");
    }
    playSE("se_00001");
}

void PowerUpBaseSelectScreen::takeOutOfSlots(int (&slots)[5], int inventoryId)
{
    for (int slot = 0; slot < 5; ++slot) {
        if (slots[slot] == inventoryId) {
            for (int later = slot; later < 4; ++later) {
                slots[later] = slots[later + 1];
            }
            slots[4] = -1;
            break;
        }
    }
}

// ---- The pop-up ----

void PowerUpBaseSelectScreen::pressedButtonMiddle(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    openStatus(m_selectedInventoryId);
}

void PowerUpBaseSelectScreen::pressedButtonBottom(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    if (_ccbScenePartsPopStatus && _ccbScenePartsPopStatus->getAnimationManager()) {
        _ccbScenePartsPopStatus->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopOut");
    }
}

void PowerUpBaseSelectScreen::completedPopStatusAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (timeline != "ScenePopIn" && timeline != "ScenePopOut") {
        return;
    }
    const bool popIn = timeline == "ScenePopIn";
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setEnabled(popIn);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(!popIn);
    }
    setCaptionButtonsEnabled(!popIn);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(!popIn);
    }
}

// ---- Sorting and dialogs ----

void PowerUpBaseSelectScreen::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_sortDialogMode = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
    m_sortDialogFlag = m_sortDialogMode;
    box_scene::scrollToTop(_ccbScrollView);
    if (m_sortDialogMode) {
        openSortDialog();
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (_ccbScrollView) {
        sortToNextTarget(_ccbScrollView, _ccbCaption);
    }
    playSE("se_00001");
}

void PowerUpBaseSelectScreen::completeDialogClose(CCObject* dialog)
{
    CCBSceneIconList::completeDialogClose(dialog);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

void PowerUpBaseSelectScreen::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        if (getAnimationManager()) {
            getAnimationManager()->runAnimationsForSequenceNamed("SceneIn");
        }
    } else if (name.compare(0, 12, "dialog_sort_") == 0) {
        if (_ccbCaption && _ccbScrollView && name != "dialog_sort_close") {
            _ccbCaption->setToggleImage(kSortImageSet, _ccbScrollView->getSavedSortTarget());
        }
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
    }
}

// ---- Leaving ----

void PowerUpBaseSelectScreen::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void PowerUpBaseSelectScreen::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    if (CCBAnimationManager* timelines = getAnimationManager()) {
        timelines->runAnimationsForSequenceNamed(sceneOutTimeline(m_nextSceneName));
    }
    if (_ccbScenePartsPopStatus) {
        if (_ccbScenePartsPopStatus->getAnimationManager()) {
            _ccbScenePartsPopStatus->getAnimationManager()->runAnimationsForSequenceNamed("SceneIn");
        }
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    setTouchEnabled(false);
    setKeypadEnabled(false);
    setButton(dynamic_cast<CCControlButton*>(_ccbSortButton), true);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void PowerUpBaseSelectScreen::openNextScene()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
}

void PowerUpBaseSelectScreen::leaveAfterOut()
{
    if (box_scene::anyNewMonster()) {
        picojson::object body;
        httpRequest("box/check_monster", &body, this,
                    callfuncND_selector(PowerUpBaseSelectScreen::onCheckMonsterCompleted));
    } else {
        openNextScene();
    }
}

void PowerUpBaseSelectScreen::onCheckMonsterCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!isResponseError(&reply)) {
        updateServerData(&reply);
        box_scene::clearNewMarks();
    }
    openNextScene();
}
