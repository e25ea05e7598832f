#include "ccb/scene/CCBScenePartySelect.h"

#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneParty.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPartySelectList.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCTouch.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kPartySelectSceneFile = "CCBScenePartySelect.ccbi";
constexpr int kPartySelectCaptionIcon = 53;
constexpr int kPartySelectSortImageSet = 0;
constexpr int kPartySelectSortMode = 0;
constexpr int kListKind = 100;

} // namespace

CCBScenePartySelect::~CCBScenePartySelect() = default;

bool CCBScenePartySelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, pickerSlots());
    return false;
}

void CCBScenePartySelect::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_MONSTER_PARTY");
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    box_scene::enterCaption(_ccbCaption, this, menu_selector(CCBScenePartySelect::pressedCaptionBack),
                            menu_selector(CCBScenePartySelect::pressedCaptionSort), "CCBSCENEPARTSCAPTION_24_0",
                            kPartySelectCaptionIcon, "MS_T_BOX_PARTY_CHANGE_ALL");
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kPartySelectSortImageSet,
                                    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTarget);
    }
    box_scene::enterGrid(_ccbScrollView, this, kPartySelectSortMode, kListKind, 280.f, 310.f, 363.f, false);
    if (_ccbLabelHaveCnt) {
        KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
        SavePlayerData player;
        save->getPlayerData(&player);
        char count[32];
        std::snprintf(count, sizeof count, "%d/%d", save->getMonsterDataNum(), player.boxMax);
        _ccbLabelHaveCnt->setString(count);
    }
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
        m_scrollBarReady = true;
    }
    setTouchEnabled(false);
    if (getPrevSceneName() == "CCBSceneStatus.ccbi") {
        setTouchEnabled(true);
    }
}

void CCBScenePartySelect::onExit() { CCBSceneIconList::onExit(); }

void CCBScenePartySelect::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
}

// ---- Touches ----

void CCBScenePartySelect::eventTouchBegan(CCObject* sender, CCTouch* touch)
{
    (void)sender;
    m_touchOnFooter = touch && _ccbFooter && _ccbFooter->isTouch(touch);
}

void CCBScenePartySelect::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    if (m_touchOnFooter) {
        m_touchOnFooter = false;
        return;
    }
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !isTouchEnabled() || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() ||
        _ccbScrollView->getMoveFlag() || _ccbScrollView->isTouchMoved()) {
        return;
    }
    m_candidate = icon->getInventoryId();
    playSE("se_00001");
    if (!icon->getUsing() && !icon->getUnselected()) {
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setParameter(m_candidate, CCBSceneParty::m_selectMemberId);
        }
        runPopTimeline("ScenePopIn");
    } else {
        openStatus(m_candidate);
    }
}

void CCBScenePartySelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || m_touchOnFooter || !_ccbScrollView || _ccbScrollView->isTouchMoved() ||
        _ccbScrollView->getMoveFlag()) {
        return;
    }
    CCSpriteMonsterIcon::saveNewIconShow(icon);
    openStatus(icon->getInventoryId());
}

void CCBScenePartySelect::openStatus(int inventoryId)
{
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromInventoryId(inventoryId, kPartySelectSceneFile, "SceneIdle", false);
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    playSE("se_00001");
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    runTimeline("SceneToStatus");
}

// ---- The comparison pop-up ----

void CCBScenePartySelect::completedPopStatusAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    const bool in = timeline == "ScenePopIn";
    if (!in && timeline != "ScenePopOut") {
        return;
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setEnabled(in);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(!in);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(!in);
        _ccbCaption->setTouchEnabled(!in);
    }
}

void CCBScenePartySelect::pressedButtonTop(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_candidate != -1) {
        playSE("se_00002");
        CCBSceneParty::changeMember(m_candidate);
    }
    m_leaveWithPop = true;
    setKeypadEnabled(false);
    backScene();
}

void CCBScenePartySelect::pressedButtonMonsterSrc(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    openStatus(CCBSceneParty::m_selectMemberId);
}

void CCBScenePartySelect::pressedButtonMonsterDst(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    openStatus(m_candidate);
}

// ---- Sort and leaving ----

void CCBScenePartySelect::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_sortDialogFlag = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
    box_scene::scrollToTop(_ccbScrollView);
    playSE("se_00001");
    if (m_sortDialogFlag) {
        openSortDialog();
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (_ccbScrollView && _ccbCaption) {
        _ccbCaption->setToggleImage(kPartySelectSortImageSet, _ccbScrollView->toggleList());
    }
}

void CCBScenePartySelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    const int target = box_scene::sortTargetOfButton(name);
    if (target >= 0 && _ccbCaption) {
        _ccbCaption->setToggleImage(kPartySelectSortImageSet, target);
    }
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        runTimeline("SceneIn");
        return;
    }
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
}

void CCBScenePartySelect::keyBackClicked()
{
    setKeypadEnabled(false);
    if (_ccbScenePartsPopStatus && _ccbScenePartsPopStatus->isEnabled()) {
        pressedButtonBottom(nullptr, 0);
    } else if (isSortDialogOpen()) {
        CCBSceneIconList::keyBackClicked();
    } else {
        pressedBack(nullptr, 0);
    }
    setKeypadEnabled(true);
}

void CCBScenePartySelect::backScene()
{
    m_nextSceneName = "CCBSceneParty.ccbi";
    const char* timeline = m_leaveWithPop ? "SceneOutWithPop" : "SceneOut";
    m_leaveWithPop = false;
    runTimeline(timeline);
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setSortVisible(true);
        _ccbCaption->sceneOut();
    }
}

void CCBScenePartySelect::openNextScene()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
}

void CCBScenePartySelect::onCheckMonsterCompleted(CCNode* sender, void* response)
{
    (void)sender;
    box_scene::applyNewMarkCheck(this, response);
    openNextScene();
}

void CCBScenePartySelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut" || timeline == "SceneOutWithPop") {
        box_scene::saveScrollState(_ccbScrollView);
    }
    if (timeline == "SceneIn" || timeline == "SceneIdle") {
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutWithPop") {
        if (!box_scene::sendNewMarkCheck(this, callfuncND_selector(CCBScenePartySelect::onCheckMonsterCompleted))) {
            openNextScene();
        }
    } else if (timeline == "SceneToStatus") {
        openNextScene();
    }
}
