#include "ccb/scene/transmigration/CCBSceneTransmigrationMatSelect.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/transmigration/CCBSceneTransmigration.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationMatConfirm.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationMatSelectList.h"
#include "common/CCLocalizedString.h"
#include "data/DataManagers.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kTransmigrationMatSelectSceneFile = "CCBSceneTransmigrationMatSelect.ccbi";
const char* const kRebirthScene = "CCBSceneTransmigration.ccbi";
const char* const kPanelFile = "interface/sceneparts/CCBScenePartsTransmigrationMatConfirm.ccbi";
const ccColor3B kDim = {128, 128, 128};
constexpr int kTransmigrationMatSelectSortMode = 0;
constexpr int kTransmigrationMatSelectSortImageSet = 0;
constexpr int kTransmigrationMatSelectCaptionIcon = 41;
constexpr int kTransmigrationMatSelectFooterTab = 2;
constexpr int kFirstTutorialState = 1;  // "first_transmigration"
constexpr int kTutorialMessage = 40;
constexpr int kIconCursorTag = 2000;
constexpr int kOkCursorTag = 2001;
constexpr float kDragLift = 118.f;
constexpr int kTutorialIds[3] = {10000, 10001, 10002};

TutorialManager* guide() { return TutorialManager::sharedTutorialManager(); }

void enable(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
    }
}

} // namespace

CCBSceneTransmigrationMatSelect::~CCBSceneTransmigrationMatSelect() { releaseBoundMembers(boundMembers()); }

SEL_CCControlHandler CCBSceneTransmigrationMatSelect::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                   const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOK:", CCBSceneTransmigrationMatSelect::pressedOK);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClear:", CCBSceneTransmigrationMatSelect::pressedClear);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneTransmigrationMatSelect::boundMembers()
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

bool CCBSceneTransmigrationMatSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, listPartSlots());
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    MessageManager messages;
    static const char* const kCaptions[3][2] = {{"_text_GetExp", "MESSAGE_SCENE_POWERUP_GETEXP"},
                                                {"_text_messageGold01", "MESSAGE_SCENE_TUTOPOWERUP_GOLD"},
                                                {"_text_messageGold02", "MESSAGE_DESU_MARU"}};
    for (const auto& caption : kCaptions) {
        if (std::strcmp(pMemberVariableName, caption[0]) == 0) {
            return setLabel2NodeFromMessageLabel_(caption[0], caption[1], &messages, pTarget, pMemberVariableName,
                                                  pNode);
        }
    }
    return false;
}

CCNode* CCBSceneTransmigrationMatSelect::getScrollView() { return _ccbScrollView; }

// ---- Entry ----

void CCBSceneTransmigrationMatSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    m_isTutorial = guide()->getFirstTransmigrationStep() != -1;
    setKeypadEnabled(!m_isTutorial);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneTransmigrationMatSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kTransmigrationMatSelectFooterTab);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_EVOLUTION");
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionIcon(kTransmigrationMatSelectCaptionIcon);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_31_0", ""));
        _ccbCaption->setToggleImage(kTransmigrationMatSelectSortImageSet, save()->getSaveOptionData().sortTarget);
        _ccbCaption->setGuideText("MS_T_BOX_TRANSMIGRATION_MAT");
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setVisibleSortAndReset(false);
        if (m_isTutorial) {
            _ccbCaption->setBackEnabled(false);
            _ccbCaption->setBackVisible(false);
        } else {
            _ccbCaption->setSortVisible(true);
            _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTransmigrationMatSelect::pressedCaptionBack),
                                         menu_selector(CCBSceneTransmigrationMatSelect::pressedCaptionSort), nullptr);
        }
        _ccbCaption->sceneIn();
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        CCSize view = _ccbScrollView->getViewSize();
        if (height == 480.f || height == 512.f) {
            view.height = height == 480.f ? 280.f : 300.f;
        }
        _ccbScrollView->setViewSize(view);
        _ccbScrollView->initList(this, false, kTransmigrationMatSelectSortMode, kListKind);
        box_scene::restoreScrollPosition(_ccbScrollView, box_scene::ScrollSlot::kSecond);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(_ccbScrollView);
        }
    }
    markSlots();
    m_scrollBarReady = true;
    setTouchEnabled(false);
    if (_ccbSpriteScrollLock) {
        _ccbSpriteScrollLock->setDelegate(this);
    }
    m_tutorialDone = save()->getFirstTutorialState(kFirstTutorialState) != 0;
    if (CCBSceneTransmigration::getSelectIndex() != -1 && _ccbFrame && _ccbFrame->getParent()) {
        _ccbFrame->getParent()->setVisible(false);
    }
}

void CCBSceneTransmigrationMatSelect::onExit()
{
    unschedule(schedule_selector(CCBSceneTransmigrationMatSelect::placeOkCursor));
    unschedule(schedule_selector(CCBSceneTransmigrationMatSelect::closeTutorialMessage));
    leaveTouchesAndFooter();
    CCBSceneIconList::onExit();
}

void CCBSceneTransmigrationMatSelect::addBadge(CCSpriteMonsterIcon* icon, int number, bool dimmed)
{
    icon->removeChildByTag(kBadgeTag, true);
    if (CCSprite* badge = _ccbScrollView->createCountSprite(number)) {
        const CCSize size = icon->getContentSize();
        badge->setPosition(CCPoint(size.width / 2.f, size.height / 2.f));
        icon->addChild(badge, 100, kBadgeTag);
    }
    if (dimmed) {
        icon->setIconColor(kDim);
        icon->setBlackLayerVisible(true);
        icon->setTapEnable(false);
    }
    const int tag = icon->getTag();
    if (std::find(m_markedTags.begin(), m_markedTags.end(), tag) == m_markedTags.end()) {
        m_markedTags.push_back(tag);
    }
}

void CCBSceneTransmigrationMatSelect::markSlots()
{
    m_markedTags.clear();
    if (!_ccbScrollView) {
        return;
    }
    if (!m_isTutorial) {
        TransmigrationCompositeData data;
        CCBSceneTransmigration::getCompositeData(&data);
        for (int slot = 0; slot < 5; ++slot) {
            const int id = data.materialInventoryIds[slot];
            const int tag = id == -1 ? -1 : _ccbScrollView->getTagByInventoryId(id);
            if (CCSpriteMonsterIcon* icon = tag == -1 ? nullptr : _ccbScrollView->getThumbnailByTag(tag)) {
                addBadge(icon, slot + 1, true);
            }
        }
        return;
    }
    const int step = guide()->getFirstTransmigrationStep();
    const int framed = step == 10 ? 0 : step == 11 ? 1 : step == 12 ? 2 : -1;
    for (int i = 0; i < 3; ++i) {
        CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(_ccbScrollView->getTagByInventoryId(kTutorialIds[i]));
        if (!icon) {
            continue;
        }
        if (i < framed) {
            addBadge(icon, i + 1, true);
        } else if (i == framed) {
            const CCSize size = icon->getContentSize();
            powerup_guide::addCursor(icon, kIconCursorTag, CCSize(size.width + 6.f, size.height + 6.f),
                                     CCPoint(size.width / 2.f, 0.f), 180.f);
            m_iconCursor = icon->getChildByTag(kIconCursorTag);
            icon->setZOrder(INT_MAX - 1);
        } else {
            icon->setTapEnable(false);
        }
    }
}

// ---- Touch switches ----

void CCBSceneTransmigrationMatSelect::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    enable(_ccbButtonOK, enabled);
    enable(_ccbButtonClear, enabled);
    if (_ccbFooter && !m_isTutorial) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
}

bool CCBSceneTransmigrationMatSelect::gridReady() const
{
    return _ccbScrollView && _ccbScrollView->isTouchEnabled() && !_ccbScrollView->getMoveFlag();
}

bool CCBSceneTransmigrationMatSelect::bubbleShown() const { return m_supportMessage && m_supportMessage->isVisible(); }

void CCBSceneTransmigrationMatSelect::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }


// ---- Taps and the confirmation ----

void CCBSceneTransmigrationMatSelect::eventTouchBegan(CCObject* sender, CCTouch* touch)
{
    auto* node = dynamic_cast<CCNode*>(sender);
    if (!node || node != _ccbSpriteScrollLock || !touch) {
        return;
    }
    const CCPoint at = convertToNodeSpace(touch->getLocation());
    if (!_ccbFrame || !_ccbFrame->boundingBox().containsPoint(at)) {
        toggleScrollLock();
    }
}

void CCBSceneTransmigrationMatSelect::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || icon == _ccbSpriteScrollLock || bubbleShown()) {
        return;
    }
    if (!m_dragging && m_firstDragId != -1 && m_firstDragId == icon->getInventoryId()) {
        m_firstDragId = -1;
        return;
    }
    if (gridReady() && icon->getTapEnable() && !icon->getUnselected() && !m_confirmDialog) {
        m_pendingSlot = CCBSceneTransmigration::getSelectIndex();
        m_pendingInventoryId = icon->getInventoryId();
        m_pendingMonsterId = icon->getMonsterID();
        savemonsterdata owned;
        save()->getMonsterDataFromInventoryId(m_pendingInventoryId, &owned);
        m_pendingSkillId = owned.skill[0];
        MonsterParameter parameter;
        parameter.getMonsterParameterFromInventoryId(m_pendingInventoryId);
        CCString* name = parameter.getName();
        m_pendingName = name ? name->getCString() : "";
        setTouchEnabled(false);
        openConfirmDialog(icon);
        if (m_iconCursor) {
            m_iconCursor->setVisible(false);
        }
    }
    m_dragging = false;
}

void CCBSceneTransmigrationMatSelect::openConfirmDialog(CCSpriteMonsterIcon* icon)
{
    m_confirmDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_confirmDialog->setDelegate(this);
    m_confirmDialog->addItemString(m_pendingName, ccYELLOW, "text_1");
    if (auto* panel = dynamic_cast<CCBScenePartsTransmigrationMatConfirm*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kPanelFile))) {
        MonsterParameter parameter;
        parameter.getMonsterParameterFromInventoryId(icon->getInventoryId());
        panel->initWithNode(m_confirmDialog, "1", m_pendingSkillId,
                            CCSpriteMonsterIcon::createWithMonsterParameter(&parameter, nullptr, false));
    }
    m_confirmDialog->addItemString(CCLocalizedString("CCBSCENETRANSMIGRATIONMATSELECT_1168_0", ""),
                                   ccc3(255, 255, 255), "text_2");
    DialogCustomBtnSeting buttons[] = {{"DIALOGITEMTEXT_132_0", "pressedConfirmSkillNo", kBlueButton},
                                       {"DIALOGITEMTEXT_131_0", "pressedConfirmSkillYes", kStrongButton}};
    m_confirmDialog->addItemButtonGroupSetings(buttons, 2, "button");
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_confirmDialog->setPosition(CCPoint(win.width / 2.f, win.height / 2.f));
    addChild(m_confirmDialog, 2147483645);
    m_confirmDialog->open();
    if (m_isTutorial) {
        scheduleOnce(schedule_selector(CCBSceneTransmigrationMatSelect::placeOkCursor), 0.2f);
    }
}

void CCBSceneTransmigrationMatSelect::placeOkCursor(float)
{
    if (!m_confirmDialog) {
        return;
    }
    if (!m_okCursor) {
        m_okCursor = CCNode::create();
        addChild(m_okCursor, 2147483646, kOkCursorTag);
        powerup_guide::addCursor(m_okCursor, kOkCursorTag, CCSize(106.f, 39.f), CCPoint(0.f, 0.f), 180.f);
    }
    const bool short480 = CCDirector::sharedDirector()->getWinSize().height == 480.f;
    const CCPoint at = m_confirmDialog->getPosition();
    m_okCursor->setPosition(CCPoint(at.x + 61.f, at.y - (short480 ? 85.f : 89.f)));
    m_okCursor->setVisible(true);
}

void CCBSceneTransmigrationMatSelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (m_isTutorial || !icon || icon == _ccbSpriteScrollLock || !gridReady() ||
        icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    CCSpriteMonsterIcon::saveNewIconShow(icon);
    openStatusPage(icon->getInventoryId(), kTransmigrationMatSelectSceneFile);
}

// ---- Drag selection ----

CCSpriteMonsterIcon* CCBSceneTransmigrationMatSelect::iconAt(const CCPoint& location) const
{
    CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
    const float lift = icons ? _ccbScrollView->getContentOffset().y + kDragLift : 0.f;
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon) {
            continue;
        }
        CCRect box = icon->boundingBox();
        box.origin.y += lift;
        if (box.containsPoint(location) && icon->getInventoryId() != m_lastDragId) {
            return icon;
        }
    }
    return nullptr;
}

void CCBSceneTransmigrationMatSelect::ccTouchesBegan(CCSet*, CCEvent*)
{
    if (m_scrollLock) {
        m_dragging = true;
    }
}

void CCBSceneTransmigrationMatSelect::ccTouchesMoved(CCSet* touches, CCEvent*)
{
    auto* touch = touches ? dynamic_cast<CCTouch*>(touches->anyObject()) : nullptr;
    if (!m_scrollLock || !touch) {
        return;
    }
    CCSpriteMonsterIcon* icon = iconAt(convertToNodeSpace(touch->getLocation()));
    if (!icon) {
        return;
    }
    const int id = icon->getInventoryId();
    m_lastDragId = id;
    if (m_firstDragId == -1) {
        m_firstDragId = id;
    }
    m_dragging = true;
    eventTouchEnd(icon, touch);
    m_dragging = true;
}

void CCBSceneTransmigrationMatSelect::ccTouchesEnded(CCSet*, CCEvent*)
{
    m_dragging = false;
    m_lastDragId = -1;
    m_firstDragId = -1;
}

// ---- Buttons ----

void CCBSceneTransmigrationMatSelect::pressedOK(CCObject*, CCControlEvent)
{
    playSE("se_00002");
    backScene();
    const int step = guide()->getFirstTransmigrationStep();
    if (step == 10 || step == 11) {
        guide()->setFirstTransmigrationStep(step + 1);
    } else if (step == 12) {
        guide()->setFirstTransmigrationStep(15);
    }
}

void CCBSceneTransmigrationMatSelect::pressedClear(CCObject*, CCControlEvent)
{
    for (int tag : m_markedTags) {
        if (CCSpriteMonsterIcon* icon = _ccbScrollView ? _ccbScrollView->getThumbnailByTag(tag) : nullptr) {
            icon->removeChildByTag(kBadgeTag, true);
            icon->setIconColor(ccc3(255, 255, 255));
            icon->setBlackLayerVisible(false);
            icon->setTapEnable(true);
        }
    }
    m_markedTags.clear();
    TransmigrationCompositeData data;
    CCBSceneTransmigration::getCompositeData(&data);
    std::fill(std::begin(data.materialInventoryIds), std::end(data.materialInventoryIds), -1);
    CCBSceneTransmigration::setCompositeData(data);
    playSE("se_00001");
}

void CCBSceneTransmigrationMatSelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        runTimeline("SceneIn");
    } else if (name == "pressedConfirmSkillNo") {
        if (m_isTutorial || !m_confirmDialog) {
            return;
        }
        m_confirmDialog->close();
        m_confirmDialog = nullptr;
        setTouchEnabled(true);
    } else if (name == "pressedConfirmSkillYes") {
        if (!m_confirmDialog) {
            return;
        }
        if (!m_isTutorial && m_pendingSlot >= 0 && m_pendingSlot < 5) {
            TransmigrationCompositeData data;
            CCBSceneTransmigration::getCompositeData(&data);
            data.materialInventoryIds[m_pendingSlot] = m_pendingInventoryId;
            CCBSceneTransmigration::setCompositeData(data);
        }
        m_confirmDialog->close();
        m_confirmDialog = nullptr;
        if (m_okCursor) {
            m_okCursor->setVisible(false);
        }
        pressedOK(nullptr, 0);
    } else if (box_scene::sortTargetOfButton(name) >= 0) {
        if (_ccbCaption && _ccbScrollView) {
            _ccbCaption->setToggleImage(kTransmigrationMatSelectSortImageSet, _ccbScrollView->getSavedSortTarget());
            _ccbCaption->setBackEnabled(true);
        }
        setTouchEnabled(true);
    }
}

void CCBSceneTransmigrationMatSelect::pressedSort(CCObject*, CCControlEvent)
{
    m_sortDialogFlag = save()->getSaveOptionData().listArrangement != 0;
    StateManager::resetaScrollState();
    if (_ccbScrollView && _ccbScrollView->getContainer()) {
        _ccbScrollView->setContentOffset(StateManager::init_StateContenOffset(
            _ccbScrollView->getContainer()->getContentSize().height, _ccbScrollView->getViewSize().height));
    }
    playSE("se_00001");
    if (m_sortDialogFlag) {
        openSortDialog();
        holdInputForSortDialog();
    } else if (_ccbScrollView) {
        sortToNextTarget(_ccbScrollView, _ccbCaption);
    }
}

// ---- Leaving ----

void CCBSceneTransmigrationMatSelect::leaveFor(const char* file, const char* timeline)
{
    m_nextSceneName = file;
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setSortVisible(true);
        _ccbCaption->sceneOut();
    }
    runTimeline(timeline);
}

void CCBSceneTransmigrationMatSelect::backScene()
{
    if (m_isTutorial && m_confirmDialog) {
        return;
    }
    leaveFor(kRebirthScene, "SceneOut");
}

void CCBSceneTransmigrationMatSelect::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (!target) {
        return;
    }
    m_leavingElsewhere = true;
    const char* file = reinterpret_cast<const char*>(target);
    leaveFor(file, std::strcmp(file, "CCBSceneQuest.ccbi") == 0 ? "SceneOutQuest" : "SceneOut");
}

void CCBSceneTransmigrationMatSelect::keyBackClicked()
{
    setKeypadEnabled(false);
    if (m_confirmDialog) {
        pressedDialogButtonName("pressedConfirmSkillNo");
        setKeypadEnabled(true);
    } else if (isSortDialogOpen()) {
        pressedDialogButtonName("dialog_sort_close");
    } else {
        playSE("se_00003");
        backScene();
    }
}

void CCBSceneTransmigrationMatSelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView, box_scene::ScrollSlot::kSecond);
    }
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        if (m_isTutorial) {
            startTutorial();
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneToStatus") {
        if (m_leavingElsewhere) {
            TransmigrationCompositeData data;
            CCBSceneTransmigration::getCompositeData(&data);
            std::fill(std::begin(data.materialInventoryIds), std::end(data.materialInventoryIds), -1);
            data.reserved = 0;
            data.initialized = (data.initialized & ~0xff) | 1;
            CCBSceneTransmigration::setCompositeData(data);
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    }
}

// ---- The first-rebirth tutorial ----

void CCBSceneTransmigrationMatSelect::startTutorial()
{
    claimGuideTouches();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
    }
    if (guide()->getFirstTransmigrationStep() != 10) {
        return;
    }
    if (!m_supportMessage) {
        m_supportMessage = powerup_guide::createSupportMessage(this, 119.f);
    }
    if (m_supportMessage) {
        m_supportMessage->showMessage(static_cast<SUPPORT_MESSAGE>(kTutorialMessage));
        m_supportMessage->setVisible(true);
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(false);
        }
        enable(_ccbButtonOK, false);
        enable(_ccbButtonClear, false);
    }
}

void CCBSceneTransmigrationMatSelect::closeTutorialMessage(float)
{
    if (m_supportMessage) {
        m_supportMessage->setVisible(false);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
    enable(_ccbButtonOK, true);
    enable(_ccbButtonClear, true);
}

bool CCBSceneTransmigrationMatSelect::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!bubbleShown() || m_tutorialDone) {
        return false;
    }
    if (!m_supportMessage->nextMessage()) {
        scheduleOnce(schedule_selector(CCBSceneTransmigrationMatSelect::closeTutorialMessage), 0.5f);
    }
    return false;
}
