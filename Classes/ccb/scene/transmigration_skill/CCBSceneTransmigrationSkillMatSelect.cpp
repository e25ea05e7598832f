#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillMatSelect.h"

#include <climits>
#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatConfirm.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatSelectList.h"
#include "common/CCLocalizedString.h"
#include "data/DataManagers.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "data/StateManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCTouch.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/textures/CCTextureCache.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kTransmigrationSkillMatSelectSceneFile = "CCBSceneTransmigrationSkillMatSelect.ccbi";
const char* const kSkillScene = "CCBSceneTransmigrationSkill.ccbi";
constexpr int kTransmigrationSkillMatSelectSortImageSet = 0;
constexpr int kTransmigrationSkillMatSelectCaptionIcon = 97;

TransmigrationSkillCompositeData composite()
{
    TransmigrationSkillCompositeData data;
    CCBSceneTransmigrationSkill::getCompositeData(&data);
    return data;
}

} // namespace

CCBSceneTransmigrationSkillMatSelect::~CCBSceneTransmigrationSkillMatSelect() { releaseBoundMembers(boundMembers()); }

SEL_CCControlHandler CCBSceneTransmigrationSkillMatSelect::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                       const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOK:", CCBSceneTransmigrationSkillMatSelect::pressedOK);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClear:", CCBSceneTransmigrationSkillMatSelect::pressedClear);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneTransmigrationSkillMatSelect::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbLabelNeedCoin", _ccbLabelNeedCoin),
        boundMember("_ccbLabelAddExp", _ccbLabelAddExp),
        boundMember("_ccbButtonOK", _ccbButtonOK),
        boundMember("_ccbButtonClear", _ccbButtonClear),
        boundMember("_ccbLabelClear1", _ccbLabelClear1),
        boundMember("_ccbLabelOK", _ccbLabelOK),
        boundMember("_ccbFrame", _ccbFrame),
    };
}

bool CCBSceneTransmigrationSkillMatSelect::onAssignCCBMemberVariable(CCObject* pTarget,
                                                                     const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, listPartSlots());
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    MessageManager messages;
    if (setLabel2NodeFromMessageLabel_("_text_GetExp", "MESSAGE_SCENE_POWERUP_GETEXP", &messages, pTarget,
                                       pMemberVariableName, pNode) ||
        setLabel2NodeFromMessageLabel_("_text_messageGold01", "MESSAGE_SCENE_TUTOPOWERUP_GOLD", &messages, pTarget,
                                       pMemberVariableName, pNode)) {
        return true;
    }
    setLabel2NodeFromMessageLabel_("_text_messageGold02", "MESSAGE_DESU_MARU", &messages, pTarget, pMemberVariableName,
                                   pNode);
    return true;
}

CCNode* CCBSceneTransmigrationSkillMatSelect::getScrollView() { return _ccbScrollView; }

void CCBSceneTransmigrationSkillMatSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneTransmigrationSkillMatSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(2);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_TRANSMIGRATIONSKILL");
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionIcon(kTransmigrationSkillMatSelectCaptionIcon);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_31_0", ""));
        _ccbCaption->setToggleImage(kTransmigrationSkillMatSelectSortImageSet, save()->getSaveOptionData().sortTarget);
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setGuideText("MS_T_BOX_TRANSMIGRATIONSKILL_MAT");
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setSortEnabled(true);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTransmigrationSkillMatSelect::pressedCaptionBack),
                                     menu_selector(CCBSceneTransmigrationSkillMatSelect::pressedCaptionSort), nullptr);
        _ccbCaption->sceneIn();
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        if (height == 480.f || height == 512.f) {
            CCSize view = _ccbScrollView->getViewSize();
            view.height = height == 480.f ? 280.f : 300.f;
            _ccbScrollView->setViewSize(view);
        }
        _ccbScrollView->initList(this, false, 0, kListKind);
        _ccbScrollView->setIconParts();
        box_scene::restoreScrollPosition(_ccbScrollView, box_scene::ScrollSlot::kSecond);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(_ccbScrollView);
        }
    }
    markChosenSlots();
    m_scrollBarReady = true;
    setTouchEnabled(false);
    if (_ccbSpriteScrollLock) {
        _ccbSpriteScrollLock->setDelegate(this);
    }
    if (_ccbFrame && _ccbFrame->getParent()) {
        _ccbFrame->getParent()->setVisible(false);
    }
}

void CCBSceneTransmigrationSkillMatSelect::onExit()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneIconList::onExit();
}

// The monsters already in a slot carry the slot's number and cannot be picked again.
void CCBSceneTransmigrationSkillMatSelect::markChosenSlots()
{
    const TransmigrationSkillCompositeData data = composite();
    CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon) {
            continue;
        }
        for (int slot = 0; slot < CCBSceneTransmigrationSkill::kSlotCount; ++slot) {
            if (data.materialInventoryIds[slot] == -1 || data.materialInventoryIds[slot] != icon->getInventoryId()) {
                continue;
            }
            char picture[48];
            std::snprintf(picture, sizeof picture, "images/layout/thmb_count_%02d.png", slot + 1);
            if (CCSprite* badge = CCSprite::create(picture)) {
                badge->setAnchorPoint(CCPoint(0.5f, 0.5f));
                badge->setPosition(CCPoint(icon->getContentSize().width / 2.f, icon->getContentSize().height / 2.f));
                icon->addChild(badge, 100, kBadgeTag);
            }
            icon->setIconColor(ccc3(128, 128, 128));
            icon->setBlackLayerVisible(true);
            icon->setUnselected(true);
            m_markedTags.push_back(icon->getTag());
            break;
        }
    }
}

void CCBSceneTransmigrationSkillMatSelect::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (_ccbButtonOK) {
        _ccbButtonOK->setEnabled(enabled);
    }
    if (_ccbButtonClear) {
        _ccbButtonClear->setEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setEnabled(enabled);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
}

// ---- Taps ----

// A finger that is down but has not moved the list does not count as a drag: a tap on an icon
// hears its own touch end before the list does.
bool CCBSceneTransmigrationSkillMatSelect::listReady() const
{
    return _ccbScrollView && _ccbScrollView->isTouchEnabled() && !_ccbScrollView->getMoveFlag() &&
           !_ccbScrollView->isTouchMoved();
}

void CCBSceneTransmigrationSkillMatSelect::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || icon->getTag() == kScrollLockTag) {
        return;
    }
    if (icon->getInventoryId() == m_firstDragId) {
        m_firstDragId = -1;
        return;
    }
    if (listReady() && !icon->getUnselected()) {
        m_pendingSkillId = icon->getSkillId();
        m_pendingSlot = CCBSceneTransmigrationSkill::getSelectIndex();
        m_pendingInventoryId = icon->getInventoryId();
        m_pendingMonsterId = icon->getMonsterID();
        MonsterParameter parameter;
        parameter.getMonsterParameterFromSerialId(m_pendingMonsterId);
        CCString* name = parameter.getName();
        m_pendingName = name ? name->getCString() : "";
        setTouchEnabled(false);
        showConfirmDialog();
    }
    m_dragging = false;
}

void CCBSceneTransmigrationSkillMatSelect::showConfirmDialog()
{
    if (m_confirmDialog) {
        m_confirmDialog->removeFromParentAndCleanup(true);
        m_confirmDialog = nullptr;
    }
    m_confirmDialog = DialogObj::dialogWithFrameNode(this, 1, 2);
    m_confirmDialog->setDelegate(this);
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    m_confirmDialog->setPosition(CCPoint(window.width / 2.f, window.height / 2.f));
    m_confirmDialog->addItemTitleString(m_pendingName, ccc3(255, 255, 0), "text_1");
    auto* panel = dynamic_cast<CCBScenePartsTransmigrationSkillMatConfirm*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(
            "interface/sceneparts/CCBScenePartsTransmigrationSkillMatConfirm.ccbi"));
    if (!panel) {
        panel = CCBScenePartsTransmigrationSkillMatConfirm::create();
    }
    if (panel) {
        MonsterParameter* parameter = new MonsterParameter();
        parameter->autorelease();
        parameter->getMonsterParameterFromSerialId(m_pendingMonsterId);
        panel->initWithNode(m_confirmDialog, "1", m_pendingSkillId,
                            CCSpriteMonsterIcon::createWithMonsterParameter(parameter, nullptr, false));
        m_confirmDialog->addContent(panel);
    }
    m_confirmDialog->addItemString(CCLocalizedString("CCBSCENETRANSMIGRATIONSKILLMATSELECT_1016_0", ""),
                                   ccc3(255, 255, 255), "text_2");
    DialogCustomBtnSeting buttons[] = {
        {CCLocalizedString("DIALOGITEMTEXT_132_0", ""), "pressedConfirmSkillNo",
         "interface/dialog/CCBDialogBtnBlueObj.ccbi"},
        {CCLocalizedString("DIALOGITEMTEXT_131_0", ""), "pressedConfirmSkillYes",
         "interface/dialog/CCBDialogBtnStrongObj.ccbi"}};
    m_confirmDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_confirmDialog, INT_MAX - 2);
    m_confirmDialog->open();
}

void CCBSceneTransmigrationSkillMatSelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        runTimeline("SceneIn");
    } else if (name == "pressedConfirmSkillNo") {
        if (m_confirmDialog) {
            m_confirmDialog->close();
            m_confirmDialog = nullptr;
        }
        setTouchEnabled(true);
    } else if (name == "pressedConfirmSkillYes") {
        TransmigrationSkillCompositeData data = composite();
        if (m_pendingSlot >= 0 && m_pendingSlot < CCBSceneTransmigrationSkill::kSlotCount) {
            data.materialInventoryIds[m_pendingSlot] = m_pendingInventoryId;
        }
        CCBSceneTransmigrationSkill::setCompositeData(&data);
        if (m_confirmDialog) {
            m_confirmDialog->close();
            m_confirmDialog = nullptr;
        }
        pressedOK(nullptr, 0);
    } else if (box_scene::sortTargetOfButton(name) >= 0) {
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kTransmigrationSkillMatSelectSortImageSet, box_scene::sortTargetOfButton(name));
        }
        setTouchEnabled(true);
    }
}

void CCBSceneTransmigrationSkillMatSelect::pressedOK(CCObject*, CCControlEvent)
{
    playSE("se_00002");
    backScene();
}

void CCBSceneTransmigrationSkillMatSelect::backScene() { changeScene(kSkillScene); }

void CCBSceneTransmigrationSkillMatSelect::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runTimeline(sceneOutTimeline(m_nextSceneName));
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setSortEnabled(true);
        _ccbCaption->sceneOut();
    }
}

void CCBSceneTransmigrationSkillMatSelect::pressedClear(CCObject*, CCControlEvent)
{
    for (int tag : m_markedTags) {
        if (CCSpriteMonsterIcon* icon = _ccbScrollView ? _ccbScrollView->getThumbnailByTag(tag) : nullptr) {
            icon->removeChildByTag(kBadgeTag, true);
        }
    }
    m_markedTags.clear();
    TransmigrationSkillCompositeData data = composite();
    for (int& id : data.materialInventoryIds) {
        id = -1;
    }
    CCBSceneTransmigrationSkill::setCompositeData(&data);
    playSE("se_00001");
}

void CCBSceneTransmigrationSkillMatSelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!isTouchEnabled() || !icon || icon->getTag() == kScrollLockTag || !listReady() ||
        icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    CCSpriteMonsterIcon::saveNewIconShow(icon);
    openStatusPage(icon->getInventoryId(), kTransmigrationSkillMatSelectSceneFile);
}

// ---- Scroll lock and drag selection ----

void CCBSceneTransmigrationSkillMatSelect::eventTouchBegan(CCObject* sender, CCTouch* touch)
{
    if (!isTouchEnabled()) {
        return;
    }
    if (m_scrollLock) {
        m_dragging = true;
    }
    if (_ccbFrame && touch && _ccbFrame->boundingBox().containsPoint(_ccbFrame->getParent()
                                                                         ? _ccbFrame->getParent()->convertTouchToNodeSpace(touch)
                                                                         : touch->getLocation())) {
        return;
    }
    if (sender && sender == _ccbSpriteScrollLock) {
        m_scrollLock = !m_scrollLock;
        if (_ccbScrollView) {
            _ccbScrollView->setTouchLockFlag(m_scrollLock);
        }
        _ccbSpriteScrollLock->setTexture(m_scrollLock ? "images/layout/scroll_button_on.png"
                                                      : "images/layout/scroll_button_off.png");
    }
}

bool CCBSceneTransmigrationSkillMatSelect::ccTouchBegan(CCTouch*, CCEvent*) { return false; }

void CCBSceneTransmigrationSkillMatSelect::ccTouchesBegan(CCSet*, CCEvent*)
{
    if (m_scrollLock) {
        m_dragging = true;
    }
}

void CCBSceneTransmigrationSkillMatSelect::ccTouchesEnded(CCSet*, CCEvent*)
{
    if (m_scrollLock) {
        m_dragging = false;
        m_lastDragId = -1;
        m_firstDragId = -1;
    }
}

void CCBSceneTransmigrationSkillMatSelect::ccTouchesMoved(CCSet* touches, CCEvent*)
{
    if (!m_scrollLock || !touches || !_ccbScrollView) {
        return;
    }
    auto* touch = dynamic_cast<CCTouch*>(touches->anyObject());
    if (!touch) {
        return;
    }
    const CCPoint at = convertTouchToNodeSpace(touch);
    CCArray* icons = _ccbScrollView->getThumbnailList();
    const float offset = _ccbScrollView->getContentOffset().y + 118.f;
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon || icon->getInventoryId() == m_lastDragId) {
            continue;
        }
        CCRect box = icon->boundingBox();
        box.origin.y += offset;
        if (box.containsPoint(at)) {
            eventTouchEnd(icon, touch);
            m_lastDragId = icon->getInventoryId();
            if (m_firstDragId == -1) {
                m_firstDragId = m_lastDragId;
            }
        }
    }
}

// ---- Sorting and leaving ----

void CCBSceneTransmigrationSkillMatSelect::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneTransmigrationSkillMatSelect::pressedSort(CCObject*, CCControlEvent)
{
    m_sortDialogFlag = save()->getSaveOptionData().listArrangement != 0;
    StateManager::resetaScrollState();
    box_scene::scrollToTop(_ccbScrollView);
    playSE("se_00001");
    if (m_sortDialogFlag) {
        openSortDialog();
        holdInputForSortDialog();
    } else if (_ccbScrollView) {
        sortToNextTarget(_ccbScrollView, _ccbCaption);
    }
}

void CCBSceneTransmigrationSkillMatSelect::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        m_leavingElsewhere = true;
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneTransmigrationSkillMatSelect::keyBackClicked()
{
    setKeypadEnabled(false);
    if (m_confirmDialog && m_confirmDialog->isOpen()) {
        pressedDialogButtonName("pressedConfirmSkillNo");
        setKeypadEnabled(true);
        return;
    }
    if (isSortDialogOpen()) {
        CCBSceneIconList::keyBackClicked();
        return;
    }
    pressedBack(nullptr, 0);
}

void CCBSceneTransmigrationSkillMatSelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView, box_scene::ScrollSlot::kSecond);
    }
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
        if (m_leavingElsewhere) {
            TransmigrationSkillCompositeData data = composite();
            for (int& id : data.materialInventoryIds) {
                id = -1;
            }
            CCBSceneTransmigrationSkill::setCompositeData(&data);
        }
    }
}
