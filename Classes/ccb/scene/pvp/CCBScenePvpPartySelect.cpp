#include "ccb/scene/pvp/CCBScenePvpPartySelect.h"

#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/pvp/CCBScenePvpPartyEdit.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPartySelectList.h"
#include "data/KvHttpClient.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCTouch.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

const char* const CCBScenePvpPartySelect::kFile = "pvp/CCBScenePvpPartySelect.ccbi";

namespace {

constexpr int kPvpPartySelectCaptionIcon = 62;
constexpr int kPvpPartySelectSortImageSet = 0;
constexpr int kPvpPartySelectSortMode = 0;
constexpr int kListKind = 1700;
constexpr float kListHeight = 280.f;

} // namespace

CCBScenePvpPartySelect::~CCBScenePvpPartySelect()
{
    CC_SAFE_RELEASE(_text_PossessNum);
}

bool CCBScenePvpPartySelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, pickerSlots());
    if (pTarget == this && std::string(pMemberVariableName) == "_text_PossessNum") {
        MessageManager messages;
        return setLabel2NodeFromMessageLabel_("_text_PossessNum", "MESSAGE_POSSESS_NUM", &messages, pTarget,
                                              pMemberVariableName, pNode);
    }
    return false;
}

void CCBScenePvpPartySelect::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_MONSTER_PARTY");
        _ccbFooter->setAnimation(4);
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
        _ccbScenePartsPopStatus->setVisible(false);
    }
    box_scene::enterCaption(_ccbCaption, this, menu_selector(CCBScenePvpPartySelect::pressedCaptionBack),
                            menu_selector(CCBScenePvpPartySelect::pressedCaptionSort), "CCBSCENEPARTSCAPTION_24_0",
                            kPvpPartySelectCaptionIcon, "MS_T_BOX_PARTY_CHANGE_ALL");
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kPvpPartySelectSortImageSet, save->getSaveOptionData().sortTarget);
    }
    if (_ccbLabelHaveCnt) {
        SavePlayerData player;
        save->getPlayerData(&player);
        char count[32];
        std::snprintf(count, sizeof count, "%d/%d", save->getMonsterDataNum(), player.boxMax);
        _ccbLabelHaveCnt->setString(count);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        CCSize view = _ccbScrollView->getViewSize();
        view.height = kListHeight;
        _ccbScrollView->setViewSize(view);
        _ccbScrollView->initList(this, false, kPvpPartySelectSortMode, kListKind);
        _ccbScrollView->setPvpIconParts();
        box_scene::restoreScrollPosition(_ccbScrollView);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(_ccbScrollView);
            m_scrollBarReady = true;
        }
    }
    setTouchEnabled(true);
}

void CCBScenePvpPartySelect::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
}

// ---- Touches ----

void CCBScenePvpPartySelect::eventTouchBegan(CCObject*, CCTouch* touch)
{
    if (touch && _ccbFooter && _ccbFooter->isTouch(touch)) {
        m_touchOnFooter = true;
    }
}

void CCBScenePvpPartySelect::eventTouchEnd(CCObject* sender, CCTouch*)
{
    if (m_touchOnFooter) {
        m_touchOnFooter = false;
        return;
    }
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !isTouchEnabled() || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() ||
        _ccbScrollView->getMoveFlag() || _ccbScrollView->isDragging()) {
        return;
    }
    m_selected = icon->getInventoryId();
    playSE("se_00001");
    if (!icon->getUsing() && !icon->getUnselected()) {
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setVisible(true);
            _ccbScenePartsPopStatus->setParameter(m_selected, CCBScenePvpPartyEdit::m_selectMemberId);
        }
        runPopTimeline("ScenePopIn");
    } else {
        openStatus(m_selected, false);
    }
}

void CCBScenePvpPartySelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (m_touchOnFooter) {
        m_touchOnFooter = false;
        return;
    }
    if (!icon || !isTouchEnabled() || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() ||
        _ccbScrollView->isTouchMoved() || _ccbScrollView->getMoveFlag()) {
        return;
    }
    CCSpriteMonsterIcon::saveNewIconShow(icon);
    playSE("se_00001");
    openStatus(icon->getInventoryId(), true);
}

void CCBScenePvpPartySelect::openStatus(int inventoryId, bool listTouchOff)
{
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromInventoryId(inventoryId, kFile, "SceneIdle", false);
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    if (listTouchOff && _ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    runTimeline("SceneToStatus");
}

// ---- The comparison pop-up ----

void CCBScenePvpPartySelect::completedPopStatusAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    const bool in = timeline == "ScenePopIn";
    if (!in && timeline != "ScenePopOut") {
        return;
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setEnabled(in);
        _ccbScenePartsPopStatus->setVisible(in);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(!in);
    }
    if (_ccbCaption) {
        _ccbCaption->setSortEnabled(!in);
        _ccbCaption->setBackButtonEnabled(!in);
    }
}

void CCBScenePvpPartySelect::pressedButtonTop(CCObject*, CCControlEvent)
{
    if (m_selected != -1) {
        playSE("se_00002");
        CCBScenePvpPartyEdit::changeMember(m_selected);
    }
    backScene();
}

void CCBScenePvpPartySelect::pressedButtonMonsterSrc(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    openStatus(CCBScenePvpPartyEdit::m_selectMemberId, true);
}

void CCBScenePvpPartySelect::pressedButtonMonsterDst(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    openStatus(m_selected, true);
}

// ---- Sort and leaving ----

void CCBScenePvpPartySelect::pressedSort(CCObject*, CCControlEvent)
{
    m_sortDialogFlag = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
    box_scene::scrollToTop(_ccbScrollView);
    playSE("se_00001");
    if (m_sortDialogFlag) {
        openSortDialog();
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (_ccbScrollView && _ccbCaption) {
        _ccbCaption->setToggleImage(kPvpPartySelectSortImageSet, _ccbScrollView->toggleList());
    }
}

void CCBScenePvpPartySelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        runTimeline("SceneIn");
        return;
    }
    const int target = box_scene::sortTargetOfButton(name);
    if (target >= 0) {
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kPvpPartySelectSortImageSet, target);
            _ccbCaption->setBackButtonEnabled(true);
        }
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
    }
}

void CCBScenePvpPartySelect::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    if (isSortDialogOpen()) {
        CCBSceneIconList::keyBackClicked();
    } else if (_ccbScenePartsPopStatus && _ccbScenePartsPopStatus->isVisible()) {
        pressedButtonBottom(nullptr, 0);
    } else {
        pressedBack(nullptr, 0);
    }
}

void CCBScenePvpPartySelect::backScene()
{
    m_nextSceneName = CCBScenePvpPartyEdit::kFile;
    CC_SAFE_RELEASE_NULL(m_statusParameter);
    runTimeline("SceneOut");
    runPopTimeline("SceneIn");
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setSortEnabled(true);
        _ccbCaption->sceneOut();
    }
}

void CCBScenePvpPartySelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView);
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    } else if (timeline == "SceneIn" || timeline == "SceneIdle") {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
}
