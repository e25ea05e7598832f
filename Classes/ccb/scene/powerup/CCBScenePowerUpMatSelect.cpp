#include "ccb/scene/powerup/CCBScenePowerUpMatSelect.h"

#include <algorithm>
#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/powerup/PowerUpScreen.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPowerUpMatSelectList.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "data/DataManagers.h"
#include "data/KvSaveDataManager.h"
#include "data/MessageManager.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteButtonBase.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kPowerUpMatSelectSceneFile = "CCBScenePowerUpMatSelect.ccbi";
const char* const kPowerUpScene = "CCBScenePowerUp.ccbi";
constexpr int kPowerUpMatSelectSortMode = 3;
constexpr int kPowerUpMatSelectSortImageSet = 4;
constexpr int kPowerUpMatSelectCaptionIcon = 2;
constexpr int kPowerUpMatSelectFooterTab = 2;
constexpr int kCursorTag = 100;
constexpr int kTutorialMaterialId = 0;
constexpr int kHoldingStep = 29;
constexpr int kMessageMaterial = 30;
constexpr float kSupportMessageY = 128.f;
constexpr float kCloseDelay = 0.5f;
const ccColor3B kGrey = {128, 128, 128};

void setCount(CCLabelBMFont* label, const char* format, int value)
{
    if (label) {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        label->setString(text);
    }
}

} // namespace

CCBScenePowerUpMatSelect::CCBScenePowerUpMatSelect() : PowerUpMatSelectScreen(118.f) {}

CCBScenePowerUpMatSelect::~CCBScenePowerUpMatSelect() { releaseBoundMembers(boundMembers()); }

bool CCBScenePowerUpMatSelect::isOwnGrid(CCNode* node) const
{
    return dynamic_cast<CCBScenePartsPowerUpMatSelectList*>(node) != nullptr;
}

CCBScenePartsPowerUpMatSelectList* CCBScenePowerUpMatSelect::getGrid() const
{
    return static_cast<CCBScenePartsPowerUpMatSelectList*>(_ccbScrollView);
}

BoundMembers CCBScenePowerUpMatSelect::boundMembers()
{
    return {
        boundMember("_ccbLabelClear1", _ccbLabelClear1),
        boundMember("_ccbLabelOK", _ccbLabelOK),
    };
}

bool CCBScenePowerUpMatSelect::assignOwnMember(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    static const std::pair<const char*, const char*> kCaptions[] = {
        {"_text_GetExp", "MESSAGE_SCENE_POWERUP_GETEXP"},
        {"_text_messageGold01", "MESSAGE_SCENE_TUTOPOWERUP_GOLD"},
        {"_text_messageGold02", "MESSAGE_DESU_MARU"}};
    MessageManager messages;
    for (const auto& caption : kCaptions) {
        setLabel2NodeFromMessageLabel_(caption.first, caption.second, &messages, pTarget, pMemberVariableName, pNode);
    }
    return true;
}

bool CCBScenePowerUpMatSelect::isTutorialMode() const
{
    return m_firstPowerUpState != CCBScenePowerUp::kFirstPowerUpDone;
}

void CCBScenePowerUpMatSelect::setFooterEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(enabled);
    }
}

void CCBScenePowerUpMatSelect::applySortImage()
{
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kPowerUpMatSelectSortImageSet, save()->getSaveOptionData().sortTargetPowerUpMat);
    }
}

void CCBScenePowerUpMatSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    SavePlayerData player;
    save()->getPlayerData(&player);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePowerUpMatSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setAnimation(kPowerUpMatSelectFooterTab);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_POWERUP_SELECT");
    }
    PowerUpCompositeData data;
    CCBScenePowerUp::getCompositeData(&data);
    m_firstPowerUpState = player.first_powerup == CCBScenePowerUp::kFirstPowerUpDone
                              ? CCBScenePowerUp::kFirstPowerUpDone
                              : save()->getFirstTutorialState(FIRST_TUTORIAL_POWERUP);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_26_0", ""));
        _ccbCaption->setCaptionIcon(kPowerUpMatSelectCaptionIcon);
        if (isTutorialMode()) {
            _ccbCaption->setResetVisible(false);
            _ccbCaption->setBackButtonEnabled(true);
            _ccbCaption->setBackEnabled(false);
        } else {
            _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePowerUpMatSelect::pressedCaptionBack),
                                         menu_selector(CCBScenePowerUpMatSelect::pressedCaptionSort), nullptr);
            _ccbCaption->setBackVisible(true);
            _ccbCaption->setSortVisible(true);
        }
    }
    if (auto* sort = dynamic_cast<CCControlButton*>(_ccbSortButton)) {
        sort->setEnabled(!isTutorialMode());
        sort->setVisible(true);
    }
    if (isTutorialMode()) {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        setKeypadEnabled(false);
    }
    applySortImage();
    if (_ccbCaption) {
        _ccbCaption->sceneIn();
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        CCSize view = _ccbScrollView->getViewSize();
        if (height == 480.f) {
            view.height = 240.f;
        } else if (height == 512.f) {
            view.height = 270.f;
        }
        _ccbScrollView->setViewSize(view);
        _ccbScrollView->initList(this, false, kPowerUpMatSelectSortMode, kListKind);
        _ccbScrollView->setIconParts();
        powerup_screen::restoreMaterialScroll(_ccbScrollView);
    }
    refresh();
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    const int selectIndex = CCBScenePowerUp::getSelectIndex();
    for (int id : data.materialInventoryIds) {
        const int tag = id < 0 || !_ccbScrollView ? -1 : _ccbScrollView->getTagByInventoryId(id);
        if (tag == -1) {
            continue;
        }
        _ccbScrollView->addThumbnailCountSprite(tag, false);
        if (CCSpriteMonsterIcon* icon = _ccbScrollView->getThumbnailByTag(tag)) {
            icon->setIconColor(kGrey);
            icon->setBlackLayerVisible(true);
            icon->setTapEnable(selectIndex == -1);
        }
    }
    if (selectIndex == -1) {
        refreshThumbnailCountSprite();
    }
    m_scrollBarReady = true;
    setTouchEnabled(false);
    if (_ccbSpriteScrollLock) {
        _ccbSpriteScrollLock->setDelegate(this);
    }
    if (selectIndex != -1 && _ccbFrame && _ccbFrame->getParent()) {
        _ccbFrame->getParent()->setVisible(false);
    }
    if (isTutorialMode()) {
        placeTutorialCursor();
    }
}

// ---- Picks ----

void CCBScenePowerUpMatSelect::updateMaterialData()
{
    PowerUpCompositeData data;
    CCBScenePowerUp::getCompositeData(&data);
    const std::vector<int>& tags = getSelectedTags();
    for (int slot = 0; slot < 5; ++slot) {
        CCSpriteMonsterIcon* icon = slot < static_cast<int>(tags.size()) ? _ccbScrollView->getThumbnailByTag(tags[slot])
                                                                         : nullptr;
        data.materialInventoryIds[slot] = icon ? icon->getInventoryId() : -1;
    }
    CCBScenePowerUp::setCompositeData(&data);
}

void CCBScenePowerUpMatSelect::addThumbnailCountSprite(int tag)
{
    if (_ccbScrollView) {
        _ccbScrollView->addThumbnailCountSprite(tag, true);
    }
}

void CCBScenePowerUpMatSelect::removeThumbnailCountSprite(int tag)
{
    if (_ccbScrollView) {
        _ccbScrollView->removeThumbnailCountSprite(tag);
    }
}

void CCBScenePowerUpMatSelect::refreshThumbnailCountSprite()
{
    if (_ccbScrollView) {
        _ccbScrollView->refreshThumbnailCountSprite();
    }
}

void CCBScenePowerUpMatSelect::refresh()
{
    refreshThumbnailCountSprite();
    setCount(_ccbLabelNeedCoin, "%dG", isTutorialMode() ? 0 : CCBScenePowerUp::calcNeedCoin());
    setCount(_ccbLabelAddExp, "%d", CCBScenePowerUp::calcGetExp());
}

CCSpriteMonsterIcon* CCBScenePowerUpMatSelect::tutorialIcon() const
{
    CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
    // The guides' tags follow the owned monsters: the material guide is tagged count - 2.
    return icons ? _ccbScrollView->getThumbnailByTag(static_cast<int>(icons->count()) - 2) : nullptr;
}

void CCBScenePowerUpMatSelect::eventTouchEnd(CCObject* sender, CCTouch* touch)
{
    (void)touch;
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !_ccbScrollView) {
        return;
    }
    if (icon->getInventoryId() == m_dragFirstId) {
        m_dragFirstId = -1;
        return;
    }
    if (isTutorialMode() && icon != tutorialIcon()) {
        return;
    }
    if (!gridReady() || icon->getUnselected()) {
        return;
    }
    const int selectIndex = CCBScenePowerUp::getSelectIndex();
    if (selectIndex == -1) {
        const int tag = icon->getTag();
        const std::vector<int>& tags = getSelectedTags();
        if (std::find(tags.begin(), tags.end(), tag) != tags.end()) {
            playSE("se_00001");
            if (getTutorialStep() == kHoldingStep) {
                return;
            }
            removeThumbnailCountSprite(tag);
        } else {
            addThumbnailCountSprite(tag);
        }
        updateMaterialData();
        refresh();
        return;
    }
    if (selectIndex < 0 || selectIndex > 4) {
        return;
    }
    PowerUpCompositeData data;
    CCBScenePowerUp::getCompositeData(&data);
    data.materialInventoryIds[selectIndex] = isTutorialMode() ? kTutorialMaterialId : icon->getInventoryId();
    CCBScenePowerUp::setCompositeData(&data);
    pressedOK(nullptr, 0);
}

void CCBScenePowerUpMatSelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (isTutorialMode() || !icon || !gridReady() || icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    CCSpriteMonsterIcon::saveNewIconShow(icon);
    openStatusPage(icon->getInventoryId(), kPowerUpMatSelectSceneFile);
}

// ---- The scroll lock and drag picking ----

void CCBScenePowerUpMatSelect::ccTouchesBegan(CCSet* touches, CCEvent* event)
{
    (void)touches;
    (void)event;
}

// ---- Buttons ----

void CCBScenePowerUpMatSelect::pressedOK(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00002");
    backScene();
    if (isTutorialMode()) {
        TutorialManager::sharedTutorialManager()->setFirstPowerUpStep(40);
    }
}

void CCBScenePowerUpMatSelect::backScene()
{
    changeScene(kPowerUpScene);
}

void CCBScenePowerUpMatSelect::pressedFooterMenu(CCObject* target)
{
    m_leftByFooter = true;
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

// ---- Sorting and dialogs ----

void CCBScenePowerUpMatSelect::pressedSort(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    m_sortDialogMode = save()->getSaveOptionData().listArrangement != 0;
    m_sortDialogFlag = m_sortDialogMode;
    StateManager::resetaScrollState();
    powerup_screen::restoreMaterialScroll(_ccbScrollView);
    playSE("se_00001");
    if (m_sortDialogMode) {
        openPowerUpMatSortDialog();
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
    } else if (_ccbScrollView) {
        _ccbScrollView->toggleList();
        _ccbScrollView->setIconParts();
        applySortImage();
        refresh();
    }
}

void CCBScenePowerUpMatSelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        runTimeline("SceneIn");
    } else if (name.compare(0, 12, "dialog_sort_") == 0) {
        if (name != "dialog_sort_close") {
            applySortImage();
            refresh();
        }
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        setButtonEnables(true);
    }
}

void CCBScenePowerUpMatSelect::keyBackClicked()
{
    if (isSortDialogOpen()) {
        CCBSceneIconList::keyBackClicked();
        setKeypadEnabled(true);
    } else {
        pressedBack(nullptr, 0);
    }
}

void CCBScenePowerUpMatSelect::completedAnimationSequenceNamed(const char* name)
{
    if (TutorialManager::sharedTutorialManager()->getFirstPowerUpStep() == 100) {
        CCBSceneIconList::completedAnimationSequenceNamed(name);
    }
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        powerup_screen::saveMaterialScroll(_ccbScrollView);
    }
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        initTutorial();
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneToStatus") {
        if (m_leftByFooter) {
            PowerUpCompositeData data;
            CCBScenePowerUp::getCompositeData(&data);
            for (int& id : data.materialInventoryIds) {
                id = -1;
            }
            data.reserved = 0;
            data.initialized = 1;
            CCBScenePowerUp::setCompositeData(&data);
        }
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    }
}

// ---- The first-power-up tutorial ----

void CCBScenePowerUpMatSelect::placeTutorialCursor()
{
    CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
    const int count = icons ? static_cast<int>(icons->count()) : 0;
    powerup_guide::markGuideIcons(icons, count - 1, count - 2, [this](CCNode* icon) { addNavigateCursor(icon); });
}

void CCBScenePowerUpMatSelect::addNavigateCursor(CCNode* icon)
{
    auto* monster = dynamic_cast<CCSpriteMonsterIcon*>(icon);
    if (!monster) {
        return;
    }
    monster->setBlackLayerVisible(false);
    const CCSize size = icon->getContentSize();
    powerup_guide::addCursor(icon, kCursorTag, CCSize(57.f, 57.f), CCPoint(size.width / 2.f, size.height), 180.f);
}

void CCBScenePowerUpMatSelect::initTutorial()
{
    TutorialManager* tutorial = TutorialManager::sharedTutorialManager();
    if (!isTutorialMode() || tutorial->getFirstPowerUpStep() != 30) {
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    setFooterEnabled(false);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    setButtonEnables(false);
    claimGuideTouches();
    if (!m_supportMessage) {
        m_supportMessage = powerup_guide::createSupportMessage(this, kSupportMessageY);
    }
    if (m_supportMessage) {
        m_supportMessage->showMessage(kMessageMaterial);
        m_supportMessage->setVisible(true);
    }
    tutorial->setFirstPowerUpStep(30);
}

bool CCBScenePowerUpMatSelect::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    if (isTutorialMode() && m_supportMessage && m_supportMessage->isVisible() && !m_supportMessage->nextMessage()) {
        scheduleOnce(schedule_selector(CCBScenePowerUpMatSelect::closeTutorialMessage), kCloseDelay);
    }
    return false;
}

void CCBScenePowerUpMatSelect::closeTutorialMessage(float delta)
{
    (void)delta;
    if (m_supportMessage) {
        m_supportMessage->setVisible(false);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
    setButtonEnables(true);
}
