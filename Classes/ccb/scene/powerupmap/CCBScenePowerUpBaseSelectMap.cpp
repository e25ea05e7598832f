#include "ccb/scene/powerupmap/CCBScenePowerUpBaseSelectMap.h"

#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectMapList.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kSceneFile = "CCBScenePowerUpBaseSelectMap.ccbi";
const char* const kPowerUpScene = "CCBScenePowerUpMap.ccbi";
const char* const kStatusScene = "CCBSceneStatus.ccbi";
constexpr int kSortMode = 0;
constexpr int kSortImageSet = 0;
constexpr int kCaptionIcon = 51;
constexpr int kFooterTab = 2;
constexpr int kClearParameter = 2;
constexpr int kGuideMonsterType = 8;
constexpr float kSupportMessageRise = 70.f;
constexpr float kTouchBackDelay = 0.1f;

KvSaveDataManager* save() { return KvSaveDataManager::sharedSaveDataManager(); }

void setButton(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
    }
}

} // namespace

CCBScenePowerUpBaseSelectMap::~CCBScenePowerUpBaseSelectMap()
{
    CC_SAFE_RELEASE(m_statusParameter);
    CCObject* members[] = {_ccbScrollView, _ccbScenePartsPopStatus, _ccbLabelHaveCnt, _ccbCaption, _ccbMessageWindow,
                           m_ccbScrollBar};
    for (CCObject* member : members) {
        CC_SAFE_RELEASE(member);
    }
}

SEL_CCControlHandler CCBScenePowerUpBaseSelectMap::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                 const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", CCBScenePowerUpBaseSelectMap::pressedClose);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBScenePowerUpBaseSelectMap::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                             CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbScrollView", CCBScenePartsPowerUpBaseSelectMapList, _ccbScrollView);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbScenePartsPopStatus", CCBScenePartsPopStatus, _ccbScenePartsPopStatus);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbLabelHaveCnt", CCLabelBMFont, _ccbLabelHaveCnt);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbMessageWindow", CCNode, _ccbMessageWindow);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbScrollBar", CCBScrollbarObj, m_ccbScrollBar);
    MessageManager messages;
    setLabel2NodeFromMessageLabel_("_text_Number", "MESSAGE_POSSESS_NUM", &messages, pTarget, pMemberVariableName,
                                   pNode);
    setLabel2NodeFromMessageLabel_("_text_Help", "MESSAGE_SCENE_POWERUP_HELP", &messages, pTarget, pMemberVariableName,
                                   pNode);
    return true;
}

CCNode* CCBScenePowerUpBaseSelectMap::getScrollView() { return _ccbScrollView; }

void CCBScenePowerUpBaseSelectMap::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBScenePowerUpBaseSelectMap::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(false);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePowerUpBaseSelectMap::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MAGIC_MAP_POWERUP_00");
        _ccbFooter->setAnimation(kFooterTab);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    m_ventureTutorial = save()->getFirstTutorialState(FIRST_TUTORIAL_VENTURE) == 0 &&
                        TutorialManager::sharedTutorialManager()->getFirstVentureStep() == 0;
    auto* parameter = dynamic_cast<CCInteger*>(getSceneParameter());
    if (parameter && parameter->getValue() == kClearParameter) {
        CCBScenePowerUpMap::initCompositeData();
    }
    SavePlayerData player;
    save()->getPlayerData(&player);
    if (_ccbLabelHaveCnt) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", save()->getMonsterDataNum(), player.boxMax);
        _ccbLabelHaveCnt->setString(text);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
        _ccbCaption->setToggleImage(kSortImageSet, save()->getSaveOptionData().sortTarget);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_28_0", ""));
        _ccbCaption->setCaptionIcon(kCaptionIcon);
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setGuideText("MS_T_BOX_MAP_POWERUP");
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePowerUpBaseSelectMap::pressedCaptionBack),
                                     menu_selector(CCBScenePowerUpBaseSelectMap::pressedCaptionSort), nullptr);
    }
    setCaptionButtonsEnabled(true);
    box_scene::enterGrid(_ccbScrollView, this, kSortMode, kListKind, 275.f, 305.f);
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    m_scrollBarReady = true;
    setTouchEnabled(true);
}

void CCBScenePowerUpBaseSelectMap::onExit()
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

void CCBScenePowerUpBaseSelectMap::setCaptionButtonsEnabled(bool enabled)
{
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
    }
    setButton(dynamic_cast<CCControlButton*>(_ccbSortButton), enabled);
}

void CCBScenePowerUpBaseSelectMap::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBScenePowerUpBaseSelectMap::pressedCaptionSort(CCObject* sender) { pressedSort(sender, 0); }

void CCBScenePowerUpBaseSelectMap::pressedClose(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    if (_ccbMessageWindow) {
        _ccbMessageWindow->setVisible(false);
    }
}

void CCBScenePowerUpBaseSelectMap::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Taps ----

bool CCBScenePowerUpBaseSelectMap::gridReady() const
{
    return _ccbScrollView && _ccbScrollView->isTouchEnabled() && !_ccbScrollView->getMoveFlag() &&
           !_ccbScrollView->getTouchLockFlag();
}

void CCBScenePowerUpBaseSelectMap::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!isTouchEnabled() || !icon || !gridReady() || icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    m_selectedInventoryId = icon->getInventoryId();
    savemonsterdata monster;
    save()->getMonsterDataFromInventoryId(m_selectedInventoryId, &monster);
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monster.serialid, &master);
    if (master.type == kGuideMonsterType || monster.lv >= KvCommon::getRealMaxLevel(monster)) {
        return;
    }
    if (!m_supportMessage || !m_supportMessage->isVisible()) {
        pressedButtonTop(sender, 0);
    }
}

void CCBScenePowerUpBaseSelectMap::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (m_ventureTutorial || !isTouchEnabled() || !icon || !gridReady() ||
        icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    openStatus(icon->getInventoryId());
}

void CCBScenePowerUpBaseSelectMap::openStatus(int inventoryId)
{
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromInventoryId(inventoryId, kSceneFile, "SceneIdle", false);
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

// ---- The pop-up ----

void CCBScenePowerUpBaseSelectMap::pressedButtonTop(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    if (m_selectedInventoryId != -1) {
        playSE("se_00001");
        MapPowerUpCompositeData data;
        CCBScenePowerUpMap::getCompositeData(&data);
        data.baseInventoryId = m_selectedInventoryId;
        int* slots = data.materialInventoryIds;
        for (int slot = 0; slot < 5; ++slot) {
            if (slots[slot] == m_selectedInventoryId) {
                for (int later = slot; later < 4; ++later) {
                    slots[later] = slots[later + 1];
                }
                slots[4] = -1;
                break;
            }
        }
        CCBScenePowerUpMap::setCompositeData(data);
    }
    changeScene(kPowerUpScene);
}

void CCBScenePowerUpBaseSelectMap::pressedButtonMiddle(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    openStatus(m_selectedInventoryId);
}

void CCBScenePowerUpBaseSelectMap::pressedButtonBottom(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    if (_ccbScenePartsPopStatus && _ccbScenePartsPopStatus->getAnimationManager()) {
        _ccbScenePartsPopStatus->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopOut");
    }
}

void CCBScenePowerUpBaseSelectMap::completedPopStatusAnimationSequenceNamed(const char* name)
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

void CCBScenePowerUpBaseSelectMap::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_sortDialogMode = save()->getSaveOptionData().listArrangement != 0;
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

void CCBScenePowerUpBaseSelectMap::completeDialogClose(CCObject* dialog)
{
    CCBSceneIconList::completeDialogClose(dialog);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

void CCBScenePowerUpBaseSelectMap::pressedDialogButtonName(const std::string& name)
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

void CCBScenePowerUpBaseSelectMap::keyBackClicked()
{
    setKeypadEnabled(isSortDialogOpen());
    CCBSceneIconList::keyBackClicked();
}

// ---- Leaving ----

void CCBScenePowerUpBaseSelectMap::backScene()
{
    changeScene("CCBSceneMonster.ccbi");
}

void CCBScenePowerUpBaseSelectMap::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBScenePowerUpBaseSelectMap::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    if (m_nextSceneName != kPowerUpScene && tutorial->getFirstVentureStep() == 1) {
        tutorial->setFirstVentureStep(0);
    }
    if (CCBAnimationManager* timelines = getAnimationManager()) {
        timelines->runAnimationsForSequenceNamed(m_nextSceneName == "CCBSceneQuest.ccbi" ? "SceneOutQuest"
                                                                                         : "SceneOut");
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

void CCBScenePowerUpBaseSelectMap::openNextScene()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
}

void CCBScenePowerUpBaseSelectMap::onCheckMonsterCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!isResponseError(&reply)) {
        updateServerData(&reply);
        box_scene::clearNewMarks();
    }
    openNextScene();
}

void CCBScenePowerUpBaseSelectMap::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView);
    }
    if (timeline == "SceneIdle") {
        setTouchEnabled(false);
        setKeypadEnabled(true);
        initTutorial();
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (m_ventureTutorial) {
            onTutorialHttpRequest();
        } else if (box_scene::anyNewMonster()) {
            picojson::object body;
            httpRequest("box/check_monster", &body, this,
                        callfuncND_selector(CCBScenePowerUpBaseSelectMap::onCheckMonsterCompleted));
        } else {
            openNextScene();
        }
    } else if (timeline == "SceneToStatus") {
        if (m_ventureTutorial) {
            onTutorialHttpRequest();
        } else {
            openNextScene();
        }
    }
}

// ---- The first-venture guide ----

void CCBScenePowerUpBaseSelectMap::initTutorial()
{
    if (!m_ventureTutorial) {
        return;
    }
    if (!m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_touchHandler = true;
    }
    TutorialManager::sharedTutorialManager()->setFirstVentureStep(1);
    if (!m_supportMessage) {
        const float y = (_ccbLabelHaveCnt ? _ccbLabelHaveCnt->getPositionY() : 0.f) + kSupportMessageRise;
        m_supportMessage = powerup_guide::createSupportMessage(this, y);
    }
    // Without its message part the guide has nothing to page through: the screen stays usable.
    if (!m_supportMessage) {
        return;
    }
    setCaptionButtonsEnabled(false);
    setKeypadEnabled(false);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchLockFlag(true);
    }
    m_supportMessage->showMessage(kVentureMessage);
    m_supportMessage->setVisible(true);
}

bool CCBScenePowerUpBaseSelectMap::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    return m_supportMessage && m_supportMessage->isVisible();
}

void CCBScenePowerUpBaseSelectMap::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (!m_supportMessage || !m_supportMessage->isVisible() || m_supportMessage->nextMessage()) {
        return;
    }
    m_supportMessage->setVisible(false);
    setCaptionButtonsEnabled(true);
    setTouchEnabled(false);
    scheduleOnce(schedule_selector(CCBScenePowerUpBaseSelectMap::tutorialTouchBack), kTouchBackDelay);
    setKeypadEnabled(true);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchLockFlag(false);
    }
}

void CCBScenePowerUpBaseSelectMap::tutorialTouchBack(float delta)
{
    (void)delta;
    setTouchEnabled(true);
}

void CCBScenePowerUpBaseSelectMap::onTutorialHttpRequest()
{
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    picojson::object body;
    body["venture"] = picojson::value(1.0);
    httpRequest("firsttutorial/update_first_venture_flg", &body, this,
                callfuncND_selector(CCBScenePowerUpBaseSelectMap::onTutorialHttpRequestCompleted));
}

void CCBScenePowerUpBaseSelectMap::onTutorialHttpRequestCompleted(CCNode* sender, void* response)
{
    (void)sender;
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    SavePlayerData player;
    save()->getPlayerData(&player);
    player.first_venture = 1;
    save()->setPlayerData(&player);
    openNextScene();
    m_ventureTutorial = false;
}
