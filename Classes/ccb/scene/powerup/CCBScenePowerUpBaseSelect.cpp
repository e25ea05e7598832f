#include "ccb/scene/powerup/CCBScenePowerUpBaseSelect.h"

#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectList.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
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

const char* const kPowerUpBaseSelectSceneFile = "CCBScenePowerUpBaseSelect.ccbi";
const char* const kPowerUpScene = "CCBScenePowerUp.ccbi";
constexpr int kPowerUpBaseSelectSortMode = 0;
constexpr int kPowerUpBaseSelectSortImageSet = 0;
constexpr int kPowerUpBaseSelectCaptionIcon = 2;
constexpr int kPowerUpBaseSelectFooterTab = 2;
constexpr int kClearParameter = 2;
constexpr int kCursorTag = 100;
constexpr int kTutorialMonsterType = 8;
constexpr float kSupportMessageY = 158.f;
constexpr float kBackDelay = 0.5f;
constexpr int kMessageWelcome = 24;
constexpr int kMessageBackA = 25;
constexpr int kMessageBackB = 26;
constexpr int kMessageChoose = 27;

// The icons of the grid, the tutorial's guides included.
int iconTotal(CCBScenePartsIconListView* grid)
{
    CCArray* icons = grid->getThumbnailList();
    return icons ? static_cast<int>(icons->count()) : 0;
}

void setButton(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setEnabled(enabled);
    }
}

} // namespace

bool CCBScenePowerUpBaseSelect::isOwnGrid(CCNode* node) const
{
    return dynamic_cast<CCBScenePartsPowerUpBaseSelectList*>(node) != nullptr;
}

const char* CCBScenePowerUpBaseSelect::sceneFile() const { return kPowerUpBaseSelectSceneFile; }

CCBScenePartsPowerUpBaseSelectList* CCBScenePowerUpBaseSelect::getGrid() const
{
    return static_cast<CCBScenePartsPowerUpBaseSelectList*>(_ccbScrollView);
}

bool CCBScenePowerUpBaseSelect::isTutorialMode() const
{
    return m_firstPowerUpState != CCBScenePowerUp::kFirstPowerUpDone;
}

void CCBScenePowerUpBaseSelect::setFooterEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(enabled);
    }
}

void CCBScenePowerUpBaseSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    SavePlayerData player;
    save()->getPlayerData(&player);
    setKeypadEnabled(player.first_powerup == CCBScenePowerUp::kFirstPowerUpDone);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePowerUpBaseSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_POWERUP");
        _ccbFooter->setAnimation(kPowerUpBaseSelectFooterTab);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    auto* parameter = dynamic_cast<CCInteger*>(getSceneParameter());
    if (parameter && parameter->getValue() == kClearParameter) {
        CCBScenePowerUp::initCompositeData();
    }
    m_firstPowerUpState = player.first_powerup == CCBScenePowerUp::kFirstPowerUpDone
                              ? CCBScenePowerUp::kFirstPowerUpDone
                              : save()->getFirstTutorialState(FIRST_TUTORIAL_POWERUP);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_26_0", ""));
        _ccbCaption->setCaptionIcon(kPowerUpBaseSelectCaptionIcon);
        if (isTutorialMode()) {
            _ccbCaption->setResetVisible(false);
            _ccbCaption->setBackButtonEnabled(true);
            _ccbCaption->setBackEnabled(false);
            _ccbCaption->setSortVisible(true);
        } else {
            _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePowerUpBaseSelect::pressedCaptionBack),
                                         menu_selector(CCBScenePowerUpBaseSelect::pressedCaptionSort), nullptr);
            _ccbCaption->setBackVisible(true);
            _ccbCaption->setSortVisible(true);
        }
    }
    setButton(dynamic_cast<CCControlButton*>(_ccbSortButton), !isTutorialMode());
    if (isTutorialMode()) {
        TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(0);
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
    }
    if (_ccbLabelHaveCnt) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", save()->getMonsterDataNum() + (isTutorialMode() ? 2 : 0),
                      player.boxMax);
        _ccbLabelHaveCnt->setString(text);
    }
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kPowerUpBaseSelectSortImageSet, save()->getSaveOptionData().sortTarget);
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setGuideText("MS_T_BOX_INITIATION");
        _ccbCaption->sceneIn();
    }
    box_scene::enterGrid(_ccbScrollView, this, kPowerUpBaseSelectSortMode, isTutorialMode() ? kTutorialListKind : kListKind, 275.f,
                         310.f);
    attachScrollBar();
    setTouchEnabled(true);
}

// ---- Taps ----

void CCBScenePowerUpBaseSelect::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!isTouchEnabled() || !icon || !_ccbScrollView) {
        return;
    }
    if (isTutorialMode()) {
        if ((m_supportMessage && m_supportMessage->isVisible()) ||
            icon != _ccbScrollView->getThumbnailByTag(iconTotal(_ccbScrollView) - 1)) {
            return;
        }
        pressedButtonTop(sender, 0);
        return;
    }
    if (!gridReady() || icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    m_selectedInventoryId = icon->getInventoryId();
    savemonsterdata monster;
    save()->getMonsterDataFromInventoryId(m_selectedInventoryId, &monster);
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(monster.serialid, &master);
    if (master.type == kTutorialMonsterType ||
        (CCBScenePartsIconListView::isMaxLevel(monster) && CCBScenePartsIconListView::isMaxSkillLevel(monster))) {
        return;
    }
    TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(10);
    pressedButtonTop(sender, 0);
}

void CCBScenePowerUpBaseSelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (isTutorialMode() || !isTouchEnabled() || !icon || !gridReady() ||
        icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    openStatus(icon->getInventoryId());
}

// ---- The pop-up ----

void CCBScenePowerUpBaseSelect::pressedButtonTop(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00001");
    PowerUpCompositeData data;
    CCBScenePowerUp::getCompositeData(&data);
    if (m_selectedInventoryId == -1) {
        data.baseInventoryId = -1;
        for (int& id : data.materialInventoryIds) {
            id = -1;
        }
    } else {
        data.baseInventoryId = m_selectedInventoryId;
        takeOutOfSlots(data.materialInventoryIds, m_selectedInventoryId);
    }
    CCBScenePowerUp::setCompositeData(&data);
    changeScene(kPowerUpScene);
}

// ---- Sorting and dialogs ----

void CCBScenePowerUpBaseSelect::keyBackClicked()
{
    if (isSortDialogOpen()) {
        CCBSceneIconList::keyBackClicked();
    } else {
        backScene();
    }
}

// ---- Leaving ----

void CCBScenePowerUpBaseSelect::backScene()
{
    changeScene("CCBSceneMonster.ccbi");
    if (isTutorialMode()) {
        TutorialManager::sharedTutorialManager()->initFirstPowerUpStep();
    }
}

void CCBScenePowerUpBaseSelect::completedAnimationSequenceNamed(const char* name)
{
    if (TutorialManager::sharedTutorialManager()->getFirstPowerUpStep() == 100) {
        CCBSceneIconList::completedAnimationSequenceNamed(name);
    }
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView);
    }
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        initTutorial();
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        leaveAfterOut();
    } else if (timeline == "SceneToStatus") {
        openNextScene();
    }
}

// ---- The first-power-up tutorial ----

CCBScenePartsSupportMessage* CCBScenePowerUpBaseSelect::supportMessage()
{
    if (!m_supportMessage) {
        m_supportMessage = powerup_guide::createSupportMessage(this, kSupportMessageY);
    }
    return m_supportMessage;
}

void CCBScenePowerUpBaseSelect::initTutorial()
{
    if (!isTutorialMode()) {
        return;
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    setFooterEnabled(false);
    if (TutorialManager::sharedTutorialManager()->getFirstPowerUpStep() == 0) {
        claimGuideTouches();
        if (CCBScenePartsSupportMessage* message = supportMessage()) {
            message->showMessage(kMessageWelcome);
            message->setVisible(true);
        }
        return;
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
    setFooterEnabled(true);
    placeTutorialCursor();
}

void CCBScenePowerUpBaseSelect::placeTutorialCursor()
{
    CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
    const int count = icons ? static_cast<int>(icons->count()) : 0;
    powerup_guide::markGuideIcons(icons, count - 2, count - 1, [this](CCNode* icon) { addNavigateCursor(icon); });
}

void CCBScenePowerUpBaseSelect::addNavigateCursor(CCNode* icon)
{
    if (!icon) {
        return;
    }
    const CCSize size = icon->getContentSize();
    powerup_guide::addCursor(icon, kCursorTag, CCSize(size.width + 6.f, size.height + 6.f),
                             CCPoint(size.width / 2.f, 0.f), 180.f);
}

bool CCBScenePowerUpBaseSelect::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (!m_supportMessage || !m_supportMessage->isVisible() || m_supportMessage->nextMessage()) {
        return false;
    }
    const int shown = m_supportMessage->getNowMessage();
    if (shown == kMessageWelcome && TutorialManager::sharedTutorialManager()->getFirstPowerUpStep() <= 9) {
        m_supportMessage->showMessage(kMessageChoose);
        m_supportMessage->setVisible(true);
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
    } else if (shown == kMessageChoose) {
        placeTutorialCursor();
    } else if (shown == kMessageBackA || shown == kMessageBackB) {
        scheduleOnce(schedule_selector(CCBScenePowerUpBaseSelect::setTutorialBack), kBackDelay);
    }
    return false;
}

void CCBScenePowerUpBaseSelect::setTutorialBack(float delta)
{
    (void)delta;
    backScene();
}
