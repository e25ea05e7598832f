#include "ccb/scene/powerup/PowerUpBaseSelectScreen.h"

#include <cstring>
#include <string>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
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

constexpr int kPowerUpBaseSelectScreenSortImageSet = 0;

void setButton(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
    }
}

} // namespace

PowerUpBaseSelectScreen::~PowerUpBaseSelectScreen()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(_ccbScrollView);
}

SEL_CCControlHandler PowerUpBaseSelectScreen::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", PowerUpBaseSelectScreen::pressedClose);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers PowerUpBaseSelectScreen::boundMembers()
{
    return {
        boundMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_ccbMessageWindow", _ccbMessageWindow),
    };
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
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    CCB_MEMBER_TABLE_GLUE(this, listPartSlots());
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
    setFooterMenuEnabled(enabled);
}

void PowerUpBaseSelectScreen::onExit()
{
    leaveTouchesAndFooter();
    CCBSceneIconList::onExit();
}

void PowerUpBaseSelectScreen::setCaptionButtonsEnabled(bool enabled)
{
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
    }
    setButton(dynamic_cast<CCControlButton*>(_ccbSortButton), enabled);
}

void PowerUpBaseSelectScreen::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void PowerUpBaseSelectScreen::pressedClose(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
}

// ---- Taps ----

void PowerUpBaseSelectScreen::openStatus(int inventoryId) { openStatusPage(inventoryId, sceneFile()); }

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
    setFooterMenuEnabled(!popIn);
}

// ---- Sorting and dialogs ----

void PowerUpBaseSelectScreen::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_sortDialogMode = sortOrOpenSortDialog();
    if (m_sortDialogMode) {
        setFooterMenuEnabled(false);
    }
}

void PowerUpBaseSelectScreen::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        runTimeline("SceneIn");
    } else if (name.compare(0, 12, "dialog_sort_") == 0) {
        if (_ccbCaption && _ccbScrollView && name != "dialog_sort_close") {
            _ccbCaption->setToggleImage(kPowerUpBaseSelectScreenSortImageSet, _ccbScrollView->getSavedSortTarget());
        }
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        setFooterMenuEnabled(true);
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
    runTimeline(sceneOutTimeline(m_nextSceneName));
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
