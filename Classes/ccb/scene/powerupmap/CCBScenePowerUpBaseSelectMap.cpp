#include "ccb/scene/powerupmap/CCBScenePowerUpBaseSelectMap.h"

#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/powerupmap/CCBScenePowerUpMap.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectMapList.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/KvCommon.h"
#include "data/DataManagers.h"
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

const char* const kPowerUpBaseSelectMapSceneFile = "CCBScenePowerUpBaseSelectMap.ccbi";
const char* const kPowerUpScene = "CCBScenePowerUpMap.ccbi";
constexpr int kPowerUpBaseSelectMapSortMode = 0;
constexpr int kPowerUpBaseSelectMapSortImageSet = 0;
constexpr int kPowerUpBaseSelectMapCaptionIcon = 51;
constexpr int kPowerUpBaseSelectMapFooterTab = 2;
constexpr int kClearParameter = 2;
constexpr int kGuideMonsterType = 8;
constexpr float kSupportMessageRise = 70.f;
constexpr float kTouchBackDelay = 0.1f;

} // namespace

bool CCBScenePowerUpBaseSelectMap::isOwnGrid(CCNode* node) const
{
    return dynamic_cast<CCBScenePartsPowerUpBaseSelectMapList*>(node) != nullptr;
}

void CCBScenePowerUpBaseSelectMap::assignMessageLabels(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    MessageManager messages;
    setLabel2NodeFromMessageLabel_("_text_Help", "MESSAGE_SCENE_POWERUP_HELP", &messages, pTarget, pMemberVariableName,
                                   pNode);
}

const char* CCBScenePowerUpBaseSelectMap::sceneFile() const { return kPowerUpBaseSelectMapSceneFile; }

CCBScenePartsPowerUpBaseSelectMapList* CCBScenePowerUpBaseSelectMap::getGrid() const
{
    return static_cast<CCBScenePartsPowerUpBaseSelectMapList*>(_ccbScrollView);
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
        _ccbFooter->setAnimation(kPowerUpBaseSelectMapFooterTab);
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
        _ccbCaption->setToggleImage(kPowerUpBaseSelectMapSortImageSet, save()->getSaveOptionData().sortTarget);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_28_0", ""));
        _ccbCaption->setCaptionIcon(kPowerUpBaseSelectMapCaptionIcon);
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setGuideText("MS_T_BOX_MAP_POWERUP");
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePowerUpBaseSelectMap::pressedCaptionBack),
                                     menu_selector(CCBScenePowerUpBaseSelectMap::pressedCaptionSort), nullptr);
    }
    setCaptionButtonsEnabled(true);
    box_scene::enterGrid(_ccbScrollView, this, kPowerUpBaseSelectMapSortMode, kListKind, 275.f, 305.f);
    attachScrollBar();
    setTouchEnabled(true);
}

void CCBScenePowerUpBaseSelectMap::pressedClose(CCObject* sender, CCControlEvent event)
{
    PowerUpBaseSelectScreen::pressedClose(sender, event);
    if (_ccbMessageWindow) {
        _ccbMessageWindow->setVisible(false);
    }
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
        takeOutOfSlots(data.materialInventoryIds, m_selectedInventoryId);
        CCBScenePowerUpMap::setCompositeData(data);
    }
    changeScene(kPowerUpScene);
}

// ---- Sorting and dialogs ----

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

void CCBScenePowerUpBaseSelectMap::changeScene(const char* file)
{
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    if ((file ? std::string(file) : std::string()) != kPowerUpScene && tutorial->getFirstVentureStep() == 1) {
        tutorial->setFirstVentureStep(0);
    }
    PowerUpBaseSelectScreen::changeScene(file);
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
        } else {
            leaveAfterOut();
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
    claimGuideTouches();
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
