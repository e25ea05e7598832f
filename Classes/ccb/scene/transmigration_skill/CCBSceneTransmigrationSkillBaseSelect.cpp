#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"

#include <climits>
#include <cstdint>
#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "ccb/sceneparts/CCBScenePartsTransmigrationSkillMatSelectList.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterTransmigrationSkillData.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kTransmigrationSkillBaseSelectSceneFile = "CCBSceneTransmigrationSkillBaseSelect.ccbi";
const char* const kSkillScene = "CCBSceneTransmigrationSkill.ccbi";
const char* const kStatusScene = "CCBSceneStatus.ccbi";
constexpr int kTransmigrationSkillBaseSelectSortMode = 0;
constexpr int kTransmigrationSkillBaseSelectSortImageSet = 0;
constexpr int kTransmigrationSkillBaseSelectCaptionIcon = 98;
constexpr int kTransmigrationSkillBaseSelectFooterTab = 2;
constexpr float kHiddenX = 400.f;

TutorialManager* guide() { return TutorialManager::sharedTutorialManager(); }

bool hasSkillRebirth(int monsterId)
{
    MasterTransmigrationSkillData record;
    return KvMasterDataManager::sharedMasterDataManager()->getTransmigrationSkillData(monsterId, &record);
}

// The pair's two numbers: element 0 and the last element; false for a pair that has fewer
// than two numbers.
bool readPair(const picojson::value& pair, int* first, int* second)
{
    if (!pair.is<picojson::array>()) {
        return false;
    }
    const picojson::array& values = pair.get<picojson::array>();
    if (values.size() < 2 || !values.front().is<double>() || !values.back().is<double>()) {
        return false;
    }
    *first = JsonRead::toInt(&values.front());
    *second = JsonRead::toInt(&values.back());
    return true;
}

// A row's material picture, not its base icon.
bool isMaterialPicture(const CCNode* icon)
{
    return reinterpret_cast<intptr_t>(icon->getUserData()) == TransmigrationBaseRowList::kMaterialUserData;
}

void setViewHeight(CCScrollView* view, float height)
{
    if (view) {
        CCSize size = view->getViewSize();
        size.height = height;
        view->setViewSize(size);
    }
}

} // namespace

// ---- The load reply's values ----

int CCBSceneTransmigrationSkillBaseSelect::getTransSkillSpecialEggNo(int monsterId, bool bothWays)
{
    const int no = KvMasterDataManager::sharedMasterDataManager()->getMonsterDataRawNo(monsterId);
    for (const picojson::value& pair : m_transSkillSpecialEggs) {
        int first = 0;
        int second = 0;
        if (!readPair(pair, &first, &second)) {
            continue;
        }
        if (bothWays && no == first) {
            return second;
        }
        if (no == second) {
            return first;
        }
    }
    return no;
}

bool CCBSceneTransmigrationSkillBaseSelect::selectedSpecialEggNo(int monsterId)
{
    const int no = KvMasterDataManager::sharedMasterDataManager()->getMonsterDataRawNo(monsterId);
    for (const picojson::value& pair : m_transSkillSpecialEggs) {
        int first = 0;
        int second = 0;
        if (readPair(pair, &first, &second) && no == second) {
            return true;
        }
    }
    return false;
}

// ---- The scene ----

CCBSceneTransmigrationSkillBaseSelect::CCBSceneTransmigrationSkillBaseSelect()
{
    CCBSceneTransmigrationSkill::initCompositeData();
}

CCBSceneTransmigrationSkillBaseSelect::~CCBSceneTransmigrationSkillBaseSelect() { releaseBoundMembers(boundMembers()); }

SEL_MenuHandler CCBSceneTransmigrationSkillBaseSelect::onResolveCCBCCMenuItemSelector(CCObject* pTarget,
                                                                                      const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedChange:", CCBSceneTransmigrationSkillBaseSelect::pressedChange);
    return CCBSceneIconList::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneTransmigrationSkillBaseSelect::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScrollViewList", _ccbScrollViewList),
        boundMember("_ccbScrollBar", _ccbScrollBar),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_ccbChangeButton", _ccbChangeButton),
        boundMember("_ccbChangeButtonGroup", _ccbChangeButtonGroup),
        boundMember("_ccbScenePartsPopItemStatus", _ccbScenePartsPopItemStatus),
        boundMember("_ccbCountNode", _ccbCountNode),
    };
}

bool CCBSceneTransmigrationSkillBaseSelect::onAssignCCBMemberVariable(CCObject* pTarget,
                                                                      const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    CCB_MEMBER_TABLE_GLUE(this, listPartSlots());
    MessageManager messages;
    setLabel2NodeFromMessageLabel_("_text_PossessNum", "MESSAGE_POSSESS_NUM", &messages, pTarget, pMemberVariableName,
                                   pNode);
    return true;
}

CCNode* CCBSceneTransmigrationSkillBaseSelect::getScrollView() { return _ccbScrollView; }

bool CCBSceneTransmigrationSkillBaseSelect::isGridVisible() const
{
    return _ccbScrollView && _ccbScrollView->isVisible();
}

void CCBSceneTransmigrationSkillBaseSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    runTimeline("SceneIn");
    const float frameHeight = CCDirector::sharedDirector()->getWinSize().height;
    const float viewHeight = frameHeight == 480.f ? 275.f : frameHeight == 512.f ? 307.f : 363.f;
    setViewHeight(_ccbScrollView, viewHeight);
    setViewHeight(_ccbScrollViewList, viewHeight);
    const int sortTarget = save()->getSaveOptionData().sortTarget;
    if (_ccbScrollViewList) {
        m_rowList = CCBScenePartsListTransmigrationSkillBaseList::create();
        m_rowList->setDelegate(this);
        m_rowList->setContentSize(_ccbScrollViewList->getViewSize());
        _ccbScrollViewList->setContainer(m_rowList);
        m_rowList->reloadContainer();
        m_rowList->sortList(sortTarget);
        _ccbScrollViewList->setDelegate(this);
        m_rowListActive = true;
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        m_status = true;
        _ccbScrollView->initList(this, false, kTransmigrationSkillBaseSelectSortMode, kListKind);
        _ccbScrollView->setIconParts();
        m_status = false;
        box_scene::restoreScrollPosition(_ccbScrollView);
    }
    box_scene::enterCaption(_ccbCaption, this, menu_selector(CCBSceneTransmigrationSkillBaseSelect::pressedCaptionBack),
                            menu_selector(CCBSceneTransmigrationSkillBaseSelect::pressedCaptionSort),
                            "CCBSCENEPARTSCAPTION_33_0", kTransmigrationSkillBaseSelectCaptionIcon, "MS_T_BOX_TRANSMIGRATIONSKILL");
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kTransmigrationSkillBaseSelectSortImageSet, sortTarget);
        _ccbCaption->setVisibleSortAndReset(true);
        _ccbCaption->setResetVisible(false);
    }
    if (_ccbLabelHaveCnt) {
        SavePlayerData player;
        save()->getPlayerData(&player);
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", save()->getMonsterDataNum(), player.boxMax);
        _ccbLabelHaveCnt->setString(text);
    }
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneTransmigrationSkillBaseSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_TRANSMIGRATIONSKILL");
        _ccbFooter->setAnimation(kTransmigrationSkillBaseSelectFooterTab);
    }
    if (_ccbScenePartsPopItemStatus) {
        _ccbScenePartsPopItemStatus->setDelegate(this);
        _ccbScenePartsPopItemStatus->setEnabled(false);
        if (frameHeight == 480.f) {
            _ccbScenePartsPopItemStatus->setPositionY(-44.f);
        } else if (frameHeight == 512.f) {
            _ccbScenePartsPopItemStatus->setPositionY(-28.f);
        }
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(INT_MAX - 1);
    }
    if (_ccbDialogNode && _ccbScrollView) {
        int z = _ccbScrollView->getZOrder() + 1;
        if (_ccbCaption && _ccbCaption->getZOrder() >= z) {
            z = _ccbCaption->getZOrder() + 1;
        }
        _ccbDialogNode->setZOrder(z);
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0023", false, 1.f);
    initIconFilter();
    // The row view starts hidden; the grid is the first view.
    if (_ccbScrollViewList) {
        _ccbScrollViewList->setVisible(false);
        _ccbScrollViewList->setTouchEnabled(false);
        _ccbScrollViewList->setPositionX(kHiddenX);
    }
    m_rowListActive = false;
    m_gridActive = _ccbScrollView != nullptr;
    if (_ccbScrollView && _ccbScrollBar) {
        _ccbScrollBar->init(_ccbScrollView);
    }
    setGuideLocked(guide()->getFirstTransmigrationSkillStep() != -1);
    Log::writef(LogLevel::Info, "skillrebirth", "base selection, first skill-rebirth guide %s",
                m_guideLocked ? "on" : "off");
    if (m_guideLocked) {
        guide()->setFirstTransmigrationSkillStep(0);
    }
    setTouchEnabled(false);
}

void CCBSceneTransmigrationSkillBaseSelect::onExit()
{
    leaveTouchesAndFooter();
    CCBSceneIconList::onExit();
}

void CCBSceneTransmigrationSkillBaseSelect::initIconFilter()
{
    CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon) {
            continue;
        }
        if (hasSkillRebirth(icon->getMonsterID())) {
            icon->setIconColor(ccc3(255, 0, 0));
            m_tutorialMessageId = kRecordMessage;
        } else {
            icon->setBlackLayerVisible(true);
            icon->setUnselected(true);
        }
    }
}

// The view switch and both lists follow the guide's lock.
void CCBSceneTransmigrationSkillBaseSelect::setGuideLocked(bool locked)
{
    m_guideLocked = locked;
    if (_ccbChangeButtonGroup) {
        _ccbChangeButtonGroup->setEnabled(!locked);
        _ccbChangeButtonGroup->setVisible(!locked);
    }
    if (_ccbChangeButton) {
        _ccbChangeButton->setEnabled(!locked);
    }
    if (locked) {
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(false);
        }
        if (_ccbScrollViewList) {
            _ccbScrollViewList->setTouchEnabled(false);
        }
    }
}

void CCBSceneTransmigrationSkillBaseSelect::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    const bool lists = enabled && !m_guideLocked;
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(lists && _ccbScrollView->isVisible());
    }
    if (_ccbScrollViewList) {
        _ccbScrollViewList->setTouchEnabled(lists && _ccbScrollViewList->isVisible());
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(lists);
    }
    if (_ccbCaption) {
        _ccbCaption->setEnabled(enabled);
    }
}

void CCBSceneTransmigrationSkillBaseSelect::scrollViewDidScroll(CCScrollView* view)
{
    if (!_ccbScrollBar) {
        return;
    }
    if ((m_gridActive && view == _ccbScrollView) || (m_rowListActive && view == _ccbScrollViewList)) {
        _ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- The view switch ----

void CCBSceneTransmigrationSkillBaseSelect::pressedChange(CCObject*)
{
    if (_ccbScenePartsPopItemStatus && _ccbScenePartsPopItemStatus->isEnabled()) {
        return;
    }
    changeView();
}

void CCBSceneTransmigrationSkillBaseSelect::changeView()
{
    const bool toRows = isGridVisible();
    if (_ccbScrollView) {
        _ccbScrollView->setVisible(!toRows);
        _ccbScrollView->setTouchEnabled(!toRows);
        _ccbScrollView->setPositionX(toRows ? kHiddenX : 0.f);
    }
    if (_ccbScrollViewList) {
        _ccbScrollViewList->setVisible(toRows);
        _ccbScrollViewList->setTouchEnabled(toRows);
        _ccbScrollViewList->setPositionX(toRows ? 0.f : kHiddenX);
    }
    m_gridActive = !toRows;
    m_rowListActive = toRows;
    if (_ccbScrollBar) {
        CCScrollView* active = toRows ? static_cast<CCScrollView*>(_ccbScrollViewList) : _ccbScrollView;
        if (active) {
            _ccbScrollBar->init(active);
        }
    }
}

// ---- Choosing ----

bool CCBSceneTransmigrationSkillBaseSelect::listsBusy() const
{
    const bool gridTouchable = _ccbScrollView && _ccbScrollView->isTouchEnabled();
    const bool rowsTouchable = _ccbScrollViewList && _ccbScrollViewList->isTouchEnabled();
    if (!gridTouchable && !rowsTouchable) {
        return true;
    }
    return (_ccbScrollView && _ccbScrollView->getMoveFlag()) ||
           (_ccbScrollViewList && _ccbScrollViewList->getMoveFlag());
}

bool CCBSceneTransmigrationSkillBaseSelect::guideShown() const
{
    return m_supportMessage && m_supportMessage->isVisible();
}

void CCBSceneTransmigrationSkillBaseSelect::chooseBase(CCSpriteMonsterIcon* icon)
{
    if (!icon || m_guideLocked || listsBusy() || icon->getKind() == CCSpriteMonsterIcon::kKindRemove ||
        icon->getUnselected()) {
        return;
    }
    m_chosenInventoryId = icon->getInventoryId();
    CCBSceneTransmigrationSkill::m_inventoryId = m_chosenInventoryId;
    m_nextSceneName = kSkillScene;
    runTimeline("SceneOut");
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    if (_ccbScrollViewList) {
        _ccbScrollViewList->setTouchEnabled(false);
    }
    playSE("se_00001");
}

void CCBSceneTransmigrationSkillBaseSelect::eventTouchEnd(CCObject* sender, CCTouch*)
{
    chooseBase(dynamic_cast<CCSpriteMonsterIcon*>(sender));
}

void CCBSceneTransmigrationSkillBaseSelect::thumbnailTapEvent(CCObject* object, CCTouch*)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(object);
    if (!icon || isMaterialPicture(icon)) {
        return;
    }
    if (_ccbScenePartsPopItemStatus && _ccbScenePartsPopItemStatus->isEnabled()) {
        return;
    }
    chooseBase(icon);
}

void CCBSceneTransmigrationSkillBaseSelect::thumbnailLongTapEvent(CCObject* object, CCTouch* touch)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(object);
    if (!icon) {
        return;
    }
    if (!isMaterialPicture(icon)) {
        thumbnailTapEvent(object, touch);
        return;
    }
    const bool popUpFree = _ccbScenePartsPopItemStatus && !_ccbScenePartsPopItemStatus->isEnabled();
    const bool rowsReady = _ccbScrollViewList && _ccbScrollViewList->isTouchEnabled() &&
                           !_ccbScrollViewList->getMoveFlag();
    if (guideShown() || !popUpFree || !rowsReady) {
        return;
    }
    setTouchEnabled(false);
    _ccbScenePartsPopItemStatus->setParameterFromSerialId(icon->getMonsterID(), 0);
    _ccbScenePartsPopItemStatus->setEnabled(true);
    _ccbScenePartsPopItemStatus->setVisible(true);
    playSE("se_00001");
    if (_ccbScenePartsPopItemStatus->getAnimationManager()) {
        _ccbScenePartsPopItemStatus->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopIn");
    }
}

void CCBSceneTransmigrationSkillBaseSelect::pressedItemButtonTop(CCObject*, CCControlEvent) {}

void CCBSceneTransmigrationSkillBaseSelect::pressedItemButtonBottom(CCObject*, CCControlEvent)
{
    if (!_ccbScenePartsPopItemStatus) {
        return;
    }
    playSE("se_00001");
    _ccbScenePartsPopItemStatus->setEnabled(false);
    if (_ccbScenePartsPopItemStatus->getAnimationManager()) {
        _ccbScenePartsPopItemStatus->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopOut");
    }
    setTouchEnabled(true);
}

void CCBSceneTransmigrationSkillBaseSelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() || _ccbScrollView->getMoveFlag() ||
        icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    m_chosenInventoryId = icon->getInventoryId();
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter =
        CCBSceneStatus::createParameterFromInventoryId(m_chosenInventoryId, kTransmigrationSkillBaseSelectSceneFile, "SceneIdle", false);
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = kStatusScene;
    _ccbScrollView->setTouchEnabled(false);
    runTimeline("SceneOut");
    playSE("se_00001");
}

// ---- Sorting and dialogs ----

void CCBSceneTransmigrationSkillBaseSelect::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneTransmigrationSkillBaseSelect::pressedSort(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    m_sortDialogFlag = save()->getSaveOptionData().listArrangement != 0;
    if (m_sortDialogFlag) {
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(false);
        }
        openSortDialog();
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (_ccbScrollView) {
        sortToNextTarget(_ccbScrollView, _ccbCaption);
        if (m_rowList) {
            m_rowList->sortList(_ccbScrollView->getSavedSortTarget());
        }
    }
    box_scene::scrollToTop(_ccbScrollView);
}

void CCBSceneTransmigrationSkillBaseSelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        if (isGridVisible()) {
            changeView();
        }
        if (_ccbCaption) {
            _ccbCaption->sceneIn();
        }
        runTimeline("SceneIn");
        raiseChrome();
        return;
    }
    const int target = box_scene::sortTargetOfButton(name);
    if (target < 0) {
        return;
    }
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kTransmigrationSkillBaseSelectSortImageSet, target);
    }
    if (m_rowList) {
        m_rowList->sortList(target);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
}

// ---- Leaving ----

void CCBSceneTransmigrationSkillBaseSelect::backScene()
{
    m_nextSceneName = "CCBSceneMonster.ccbi";
    runTimeline("SceneOut");
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneTransmigrationSkillBaseSelect::keyBackClicked()
{
    setKeypadEnabled(false);
    if (_ccbScenePartsPopItemStatus && _ccbScenePartsPopItemStatus->isEnabled()) {
        pressedItemButtonBottom(nullptr, 0);
        setKeypadEnabled(true);
        return;
    }
    if (isSortDialogOpen()) {
        CCBSceneIconList::keyBackClicked();
        setKeypadEnabled(true);
        return;
    }
    pressedBack(nullptr, 0);
}

void CCBSceneTransmigrationSkillBaseSelect::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneTransmigrationSkillBaseSelect::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runSceneOut(m_nextSceneName, _ccbCaption);
    setTouchEnabled(false);
}

void CCBSceneTransmigrationSkillBaseSelect::openNextScene()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
}

void CCBSceneTransmigrationSkillBaseSelect::onCheckMonsterCompleted(CCNode*, void* response)
{
    box_scene::applyNewMarkCheck(this, response);
    openNextScene();
}

void CCBSceneTransmigrationSkillBaseSelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView);
    }
    if (timeline == "SceneIn") {
        setTouchEnabled(true);
        if (guide()->getFirstTransmigrationSkillStep() != -1) {
            initTutorial();
        }
    } else if ((timeline == "SceneOut" || timeline == "SceneOutQuest") && !m_nextSceneName.empty()) {
        if (m_nextSceneName != kStatusScene && box_scene::anyNewMonster()) {
            setTouchEnabled(false);
            box_scene::sendNewMarkCheck(this,
                                        callfuncND_selector(CCBSceneTransmigrationSkillBaseSelect::onCheckMonsterCompleted));
        } else {
            openNextScene();
        }
    }
}

// ---- The first-visit guide ----

void CCBSceneTransmigrationSkillBaseSelect::raiseChrome()
{
    if (_ccbCaption) {
        _ccbCaption->setZOrder(10);
    }
    if (_ccbFooter) {
        _ccbFooter->setZOrder(10);
    }
    if (_ccbScenePartsPopItemStatus) {
        _ccbScenePartsPopItemStatus->setZOrder(20);
    }
    if (_ccbCountNode) {
        _ccbCountNode->setZOrder(10);
    }
    if (_ccbDialogNode) {
        _ccbDialogNode->setZOrder((_ccbCaption ? _ccbCaption->getZOrder() : 10) + 1);
    }
}

void CCBSceneTransmigrationSkillBaseSelect::initTutorial()
{
    if (save()->getFirstTutorialState(FIRST_TUTORIAL_TRANSMIGRATION_SKILL) == 0 &&
        guide()->getFirstTransmigrationSkillStep() == 0) {
        m_tutorialMessageId = kGuideMessage;
    }
    setKeypadEnabled(false);
    claimGuideTouches();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setEnabled(false);
    }
    setGuideLocked(true);
    raiseChrome();
    if (!m_supportMessage) {
        const float y = _ccbLabelHaveCnt ? _ccbLabelHaveCnt->getPositionY() + 70.f : 70.f;
        m_supportMessage = powerup_guide::createSupportMessage(this, y);
        if (m_supportMessage) {
            m_supportMessage->setZOrder(99999);
        }
    }
    if (m_supportMessage) {
        m_supportMessage->showMessage(static_cast<SUPPORT_MESSAGE>(m_tutorialMessageId));
        m_supportMessage->setVisible(true);
    }
}

bool CCBSceneTransmigrationSkillBaseSelect::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!guideShown() || m_supportMessage->nextMessage()) {
        return false;
    }
    m_supportMessage->setVisible(false);
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    setTouchEnabled(false);
    setKeypadEnabled(false);
    picojson::object body;
    body["trans_skill"] = picojson::value(1.0);
    httpRequest("firsttutorial/update_first_transmigration_skill_flg", &body, this,
                callfuncND_selector(CCBSceneTransmigrationSkillBaseSelect::onTutorialHttpRequestCompleted));
    return false;
}

void CCBSceneTransmigrationSkillBaseSelect::onTutorialHttpRequestCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    SavePlayerData player;
    save()->getPlayerData(&player);
    player.first_transmigration_skill = 1;
    save()->setPlayerData(&player);
    guide()->setFirstTransmigrationSkillStep(-1);
    setGuideLocked(false);
    setKeypadEnabled(true);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    setTouchEnabled(true);
}
