#include "ccb/scene/transmigration/CCBSceneTransmigrationBaseSelect.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/transmigration/CCBSceneTransmigration.h"
#include "ccb/scene/transmigration/MaterialPopUp.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/DataManagers.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterTransmigrationData.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kTransmigrationBaseSelectSceneFile = "CCBSceneTransmigrationBaseSelect.ccbi";
const char* const kRebirthScene = "CCBSceneTransmigration.ccbi";
const char* const kStatusScene = "CCBSceneStatus.ccbi";
constexpr int kTransmigrationBaseSelectSortMode = 0;
constexpr int kTransmigrationBaseSelectSortImageSet = 0;
constexpr int kTransmigrationBaseSelectCaptionIcon = 3;
constexpr int kTutorialCaptionIcon = 57;
constexpr int kTransmigrationBaseSelectFooterTab = 2;
constexpr int kFirstTutorialState = 1;  // "first_transmigration"
constexpr int kMessageStart = 36;
constexpr int kMessageBack = 49;
constexpr int kMessageTips = 50;
constexpr int kTipsTag = 10000;
constexpr float kHiddenX = 400.f;

TutorialManager* guide() { return TutorialManager::sharedTutorialManager(); }

void showView(CCNode* view, bool shown)
{
    if (!view) {
        return;
    }
    view->setVisible(shown);
    view->setPositionX(shown ? 0.f : kHiddenX);
}

void setViewTouch(CCScrollView* view, bool enabled)
{
    if (view) {
        view->setTouchEnabled(enabled);
    }
}

// A finger that is down but has not moved the content yet does not count: a tap on an icon hears
// its own touch end before the view does.
bool viewMoving(CCScrollView* view) { return view && (view->isTouchMoved() || view->isScrolling()); }

} // namespace

CCBSceneTransmigrationBaseSelect::CCBSceneTransmigrationBaseSelect() { CCBSceneTransmigration::initCompositeData(); }

CCBSceneTransmigrationBaseSelect::~CCBSceneTransmigrationBaseSelect() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneTransmigrationBaseSelect::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScrollBar", _ccbScrollBar),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_ccbScrollViewList", _ccbScrollViewList),
        boundMember("_ccbChangeButton", _ccbChangeButton),
        boundMember("_ccbChangeButtonGroup", _ccbChangeButtonGroup),
        boundMember("_ccbScenePartsPopItemStatus", _ccbScenePartsPopItemStatus),
        boundMember("_ccbDialogNode", _ccbDialogNode),
        boundMember("_ccbCountNode", _ccbCountNode),
    };
}

bool CCBSceneTransmigrationBaseSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                 CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, listPartSlots());
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    MessageManager messages;
    setLabel2NodeFromMessageLabel_("_text_PossessNum", "MESSAGE_POSSESS_NUM", &messages, pTarget, pMemberVariableName,
                                   pNode);
    return true;
}

SEL_MenuHandler CCBSceneTransmigrationBaseSelect::onResolveCCBCCMenuItemSelector(CCObject* pTarget,
                                                                                 const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedChange:", CCBSceneTransmigrationBaseSelect::pressedChange);
    return CCBSceneIconList::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

CCNode* CCBSceneTransmigrationBaseSelect::getScrollView() { return _ccbScrollView; }

CCBScenePartsListTransmigrationBaseList* CCBSceneTransmigrationBaseSelect::getRowList() const
{
    return _ccbScrollViewList ? dynamic_cast<CCBScenePartsListTransmigrationBaseList*>(_ccbScrollViewList->getContainer())
                              : nullptr;
}

// ---- Entry ----

void CCBSceneTransmigrationBaseSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    m_isTutorial = guide()->getFirstTransmigrationStep() != -1;
    Log::writef(LogLevel::Info, "rebirth", "base selection, first-rebirth guide %s", m_isTutorial ? "on" : "off");
    setKeypadEnabled(!m_isTutorial);
    setAnimationManager(getUserObject(), this);
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    const float viewHeight = height == 480.f ? 275.f : height == 512.f ? 307.f : 363.f;
    for (CCScrollView* view : {static_cast<CCScrollView*>(_ccbScrollView), _ccbScrollViewList}) {
        if (view) {
            view->setViewSize(CCSize(view->getViewSize().width, viewHeight));
        }
    }
    if (CCBScenePartsListTransmigrationBaseList* rows = getRowList()) {
        rows->setDelegate(this);
        rows->reloadContainer();
        sortRows(save()->getSaveOptionData().sortTarget);
    }
    m_rowListActive = true;
    m_gridActive = false;
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        _ccbScrollView->initList(this, false, kTransmigrationBaseSelectSortMode, kListKind);
        filterIcons();
        box_scene::restoreScrollPosition(_ccbScrollView);
    }
    showView(_ccbScrollView, false);
    showView(_ccbScrollViewList, true);
    if (_ccbScrollBar && _ccbScrollViewList) {
        _ccbScrollBar->init(_ccbScrollViewList);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_30_0", ""));
        _ccbCaption->setGuideText("MS_T_BOX_TRANSMIGRATION");
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setToggleImage(kTransmigrationBaseSelectSortImageSet, save()->getSaveOptionData().sortTarget);
        if (m_isTutorial) {
            _ccbCaption->setBackVisible(false);
            _ccbCaption->setVisibleSortAndReset(false);
            _ccbCaption->setCaptionIcon(kTutorialCaptionIcon);
        } else {
            _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTransmigrationBaseSelect::pressedBackButton),
                                         menu_selector(CCBSceneTransmigrationBaseSelect::pressedCaptionSort), nullptr);
            _ccbCaption->setCaptionIcon(kTransmigrationBaseSelectCaptionIcon);
            _ccbCaption->setBackVisible(true);
            _ccbCaption->setSortVisible(true);
        }
        _ccbCaption->sceneIn();
    }
    if (_ccbChangeButtonGroup) {
        _ccbChangeButtonGroup->setVisible(!m_isTutorial);
    }
    if (_ccbChangeButton) {
        _ccbChangeButton->setEnabled(!m_isTutorial);
    }
    if (_ccbLabelHaveCnt) {
        SavePlayerData player;
        save()->getPlayerData(&player);
        char count[32];
        std::snprintf(count, sizeof count, "%d/%d", save()->getMonsterDataNum(), player.boxMax);
        _ccbLabelHaveCnt->setString(count);
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneTransmigrationBaseSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_EVOLUTION");
        _ccbFooter->setAnimation(kTransmigrationBaseSelectFooterTab);
    }
    if (save()->getFirstTutorialState(kFirstTutorialState) != 100) {
        guide()->setFirstTransmigrationStep(0);
    }
    material_popup::prepare(_ccbScenePartsPopItemStatus, this);
    if (_ccbHeader) {
        _ccbHeader->setZOrder(2147483646);
    }
    if (_ccbDialogNode && _ccbScrollView) {
        int z = _ccbScrollView->getZOrder() + 1;
        if (_ccbCaption && _ccbCaption->getPositionY() > _ccbScrollView->getPositionY()) {
            z = std::max(z, _ccbCaption->getZOrder() + 1);
        }
        _ccbDialogNode->setZOrder(z);
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0023", false, 1.f);
    setTouchEnabled(false);
}

void CCBSceneTransmigrationBaseSelect::onExit()
{
    leaveTouchesAndFooter();
    CCBSceneIconList::onExit();
}

void CCBSceneTransmigrationBaseSelect::filterIcons()
{
    m_ownedSerialMap.clear();
    picojson::object monsters;
    save()->getMonsterDataList(monsters);
    for (const auto& entry : monsters) {
        savemonsterdata monster;
        if (save()->getMonsterData(entry.first, &monster)) {
            m_ownedSerialMap[std::atoi(entry.first.c_str())] = monster.serialid;
        }
    }
    CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon) {
            continue;
        }
        MasterTransmigrationData record;
        const bool known =
            KvMasterDataManager::sharedMasterDataManager()->getTransmigrationData(icon->getMonsterID(), &record);
        if (!known || record.trans_id == -1) {
            icon->setBlackLayerVisible(true);
            icon->setTapEnable(false);
        } else if (record.trans_id == 0) {
            icon->setIconColor(ccc3(255, 0, 0));
        }
    }
}

// ---- Touch switches ----

void CCBSceneTransmigrationBaseSelect::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (_ccbFooter && !m_isTutorial) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    setViewTouch(_ccbScrollView, enabled && m_gridActive);
    setViewTouch(_ccbScrollViewList, enabled && m_rowListActive);
}

bool CCBSceneTransmigrationBaseSelect::viewsReady() const
{
    const bool anyTouch = (_ccbScrollView && _ccbScrollView->isTouchEnabled()) ||
                          (_ccbScrollViewList && _ccbScrollViewList->isTouchEnabled());
    return anyTouch && !viewMoving(_ccbScrollView) && !viewMoving(_ccbScrollViewList) &&
           !(_ccbScrollView && _ccbScrollView->getMoveFlag());
}

bool CCBSceneTransmigrationBaseSelect::bubbleShown() const { return m_supportMessage && m_supportMessage->isVisible(); }

void CCBSceneTransmigrationBaseSelect::scrollViewDidScroll(CCScrollView* view)
{
    if (_ccbScrollBar && ((m_gridActive && view == _ccbScrollView) || (m_rowListActive && view == _ccbScrollViewList))) {
        _ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Taps ----

void CCBSceneTransmigrationBaseSelect::chooseBase(CCSpriteMonsterIcon* icon)
{
    if (!icon || !viewsReady() || icon->getKind() == CCSpriteMonsterIcon::kKindRemove || !icon->getTapEnable()) {
        return;
    }
    if (m_isTutorial && (icon->getInventoryId() != kTutorialInventoryId || bubbleShown())) {
        return;
    }
    m_chosenInventoryId = icon->getInventoryId();
    CCBSceneTransmigration::m_inventoryId = m_chosenInventoryId;
    if (guide()->getFirstTransmigrationStep() == 0) {
        guide()->setFirstTransmigrationStep(10);
    }
    setViewTouch(_ccbScrollView, false);
    setViewTouch(_ccbScrollViewList, false);
    playSE("se_00001");
    leaveFor(kRebirthScene);
}

void CCBSceneTransmigrationBaseSelect::openStatus(CCSpriteMonsterIcon* icon)
{
    if (!icon || m_isTutorial || !viewsReady() || icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    m_chosenInventoryId = icon->getInventoryId();
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter =
        CCBSceneStatus::createParameterFromInventoryId(m_chosenInventoryId, kTransmigrationBaseSelectSceneFile, "SceneIdle", false);
    CC_SAFE_RETAIN(m_statusParameter);
    setViewTouch(_ccbScrollView, false);
    playSE("se_00001");
    leaveFor(kStatusScene);
}

void CCBSceneTransmigrationBaseSelect::eventTouchEnd(CCObject* sender, CCTouch*)
{
    chooseBase(dynamic_cast<CCSpriteMonsterIcon*>(sender));
}

void CCBSceneTransmigrationBaseSelect::eventLongTimeTouch(CCObject* sender)
{
    openStatus(dynamic_cast<CCSpriteMonsterIcon*>(sender));
}

void CCBSceneTransmigrationBaseSelect::thumbnailTapEvent(CCObject* object, CCTouch*)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(object);
    if (!icon || reinterpret_cast<intptr_t>(icon->getUserData()) == TransmigrationBaseRowList::kMaterialUserData ||
        (_ccbScenePartsPopItemStatus && _ccbScenePartsPopItemStatus->isVisible())) {
        return;
    }
    chooseBase(icon);
}

void CCBSceneTransmigrationBaseSelect::thumbnailLongTapEvent(CCObject* object, CCTouch* touch)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(object);
    if (!icon) {
        return;
    }
    if (reinterpret_cast<intptr_t>(icon->getUserData()) != TransmigrationBaseRowList::kMaterialUserData) {
        thumbnailTapEvent(object, touch);
        return;
    }
    if (bubbleShown() || !_ccbScenePartsPopItemStatus || _ccbScenePartsPopItemStatus->isVisible() ||
        viewMoving(_ccbScrollViewList)) {
        return;
    }
    setTouchEnabled(false);
    material_popup::open(_ccbScenePartsPopItemStatus, icon->getMonsterID(), 0);
    playSE("se_00001");
}

void CCBSceneTransmigrationBaseSelect::completedPopItemStatusAnimationSequenceNamed(const char*) {}

void CCBSceneTransmigrationBaseSelect::pressedItemButtonTop(CCObject*, CCControlEvent) {}

void CCBSceneTransmigrationBaseSelect::pressedItemButtonBottom(CCObject*, CCControlEvent)
{
    if (!_ccbScenePartsPopItemStatus) {
        return;
    }
    playSE("se_00001");
    material_popup::close(_ccbScenePartsPopItemStatus);
    setTouchEnabled(true);
}

void CCBSceneTransmigrationBaseSelect::pressedChange(CCObject*)
{
    if (_ccbScenePartsPopItemStatus && _ccbScenePartsPopItemStatus->isVisible()) {
        return;
    }
    m_gridActive = !m_gridActive;
    m_rowListActive = !m_rowListActive;
    showView(_ccbScrollView, m_gridActive);
    showView(_ccbScrollViewList, m_rowListActive);
    setViewTouch(_ccbScrollView, m_gridActive);
    setViewTouch(_ccbScrollViewList, m_rowListActive);
    if (_ccbScrollBar) {
        _ccbScrollBar->init(m_gridActive ? static_cast<CCScrollView*>(_ccbScrollView) : _ccbScrollViewList);
    }
}

// ---- Sorting ----

void CCBSceneTransmigrationBaseSelect::sortRows(int target)
{
    if (CCBScenePartsListTransmigrationBaseList* rows = getRowList()) {
        rows->sortList(target);
    }
}

void CCBSceneTransmigrationBaseSelect::pressedSort(CCObject*, CCControlEvent)
{
    if (m_isTutorial) {
        return;
    }
    playSE("se_00001");
    m_sortDialogFlag = save()->getSaveOptionData().listArrangement != 0;
    if (m_sortDialogFlag) {
        setViewTouch(_ccbScrollView, false);
        openSortDialog();
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (_ccbScrollView) {
        sortToNextTarget(_ccbScrollView, _ccbCaption);
        sortRows(_ccbScrollView->getSavedSortTarget());
    }
    box_scene::scrollToTop(_ccbScrollView);
}

void CCBSceneTransmigrationBaseSelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    const int target = box_scene::sortTargetOfButton(name);
    if (target >= 0) {
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kTransmigrationBaseSelectSortImageSet, target);
        }
        sortRows(target);
        setViewTouch(_ccbScrollView, m_gridActive);
    }
}

// ---- Leaving ----

void CCBSceneTransmigrationBaseSelect::pressedBackButton(CCObject*)
{
    if (m_isTutorial) {
        return;
    }
    playSE("se_00003");
    leaveFor("CCBSceneMonster.ccbi");
}

void CCBSceneTransmigrationBaseSelect::backScene() { pressedBackButton(nullptr); }

void CCBSceneTransmigrationBaseSelect::keyBackClicked()
{
    setKeypadEnabled(false);
    if (_ccbScenePartsPopItemStatus && _ccbScenePartsPopItemStatus->isEnabled()) {
        pressedItemButtonBottom(nullptr, 0);
    } else if (isSortDialogOpen()) {
        pressedDialogButtonName("dialog_sort_close");
    } else {
        pressedBackButton(nullptr);
    }
    setKeypadEnabled(true);
}

void CCBSceneTransmigrationBaseSelect::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        leaveFor(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneTransmigrationBaseSelect::leaveFor(const char* file)
{
    m_nextSceneName = file ? file : "";
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneTransmigrationBaseSelect::openNextScene()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr,
                                                        m_nextSceneName == kStatusScene ? m_statusParameter : nullptr);
}

void CCBSceneTransmigrationBaseSelect::onCheckMonsterCompleted(CCNode*, void* response)
{
    box_scene::applyNewMarkCheck(this, response);
    openNextScene();
}

void CCBSceneTransmigrationBaseSelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView);
    }
    if (timeline == "SceneIn" || timeline == "SceneIdle") {
        if (m_isTutorial && !bubbleShown() && timeline == "SceneIn") {
            startTutorial();
        }
        setTouchEnabled(true);
    } else if ((timeline == "SceneOut" || timeline == "SceneOutQuest") && !m_nextSceneName.empty()) {
        if (m_nextSceneName == kStatusScene || m_isTutorial) {
            openNextScene();
            return;
        }
        setTouchEnabled(false);
        if (!box_scene::sendNewMarkCheck(this,
                                         callfuncND_selector(CCBSceneTransmigrationBaseSelect::onCheckMonsterCompleted))) {
            openNextScene();
        }
    }
}

// ---- The first-rebirth tutorial ----

void CCBSceneTransmigrationBaseSelect::startTutorial()
{
    const int step = guide()->getFirstTransmigrationStep();
    m_tutorialMessageId = step == 20 ? kMessageBack : kMessageStart;
    claimGuideTouches();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setZOrder(10);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setZOrder(10);
    }
    if (_ccbScenePartsPopItemStatus) {
        _ccbScenePartsPopItemStatus->setZOrder(20);
    }
    if (_ccbCountNode) {
        _ccbCountNode->setZOrder(10);
    }
    if (_ccbDialogNode) {
        _ccbDialogNode->setZOrder(11);
    }
    if (!m_supportMessage) {
        const float y = _ccbLabelHaveCnt ? _ccbLabelHaveCnt->getPositionY() + 70.f : 70.f;
        m_supportMessage = powerup_guide::createSupportMessage(this, y);
    }
    if (m_supportMessage) {
        m_supportMessage->showMessage(static_cast<SUPPORT_MESSAGE>(m_tutorialMessageId));
        m_supportMessage->setVisible(true);
    }
}

void CCBSceneTransmigrationBaseSelect::endTutorial()
{
    if (m_tipsSprite) {
        m_tipsSprite->setVisible(false);
    }
    showView(_ccbScrollView, m_gridActive);
    showView(_ccbScrollViewList, m_rowListActive);
    guide()->setFirstTransmigrationStep(-1);
    m_isTutorial = false;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setSortVisible(true);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTransmigrationBaseSelect::pressedBackButton),
                                     menu_selector(CCBSceneTransmigrationBaseSelect::pressedCaptionSort), nullptr);
        _ccbCaption->setCaptionIcon(kTransmigrationBaseSelectCaptionIcon);
    }
    if (_ccbChangeButtonGroup) {
        _ccbChangeButtonGroup->setVisible(true);
    }
    if (_ccbChangeButton) {
        _ccbChangeButton->setEnabled(true);
    }
    setKeypadEnabled(true);
}

bool CCBSceneTransmigrationBaseSelect::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!bubbleShown() || m_supportMessage->nextMessage()) {
        return false;
    }
    if (m_tutorialMessageId == kMessageBack) {
        const CCSize win = CCDirector::sharedDirector()->getWinSize();
        if (!m_tipsSprite) {
            m_tipsSprite = CCSprite::create("images/layout/tips_tensei.png");
            if (m_tipsSprite) {
                addChild(m_tipsSprite, kTipsTag, kTipsTag);
            }
        }
        if (m_tipsSprite) {
            const float lift = win.height == 480.f || win.height == 512.f ? 30.f : 0.f;
            m_tipsSprite->setVisible(true);
            m_tipsSprite->setPosition(CCPoint(win.width, win.height / 2.f + lift));
            m_tipsSprite->runAction(
                CCEaseIn::create(CCMoveTo::create(0.1f, CCPoint(win.width / 2.f, win.height / 2.f + lift)), 0.1f));
        }
        m_tutorialMessageId = kMessageTips;
        m_supportMessage->showMessage(static_cast<SUPPORT_MESSAGE>(kMessageTips));
        m_supportMessage->setVisible(true);
        showView(_ccbScrollView, false);
        showView(_ccbScrollViewList, false);
        return false;
    }
    m_supportMessage->setVisible(false);
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    if (m_tutorialMessageId == kMessageTips) {
        endTutorial();
    }
    return false;
}
