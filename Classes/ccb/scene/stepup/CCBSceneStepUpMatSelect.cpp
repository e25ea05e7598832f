#include "ccb/scene/stepup/CCBSceneStepUpMatSelect.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/BoxSceneSteps.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsStepUpMatSelectList.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/CCLocalizedString.h"
#include "data/DataManagers.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "data/TutorialManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kStepUpMatSelectSceneFile = "CCBSceneStepUpMatSelect.ccbi";
const char* const kStepUpScene = "CCBSceneStepUp.ccbi";
constexpr int kStepUpMatSelectSortMode = 0;
constexpr int kStepUpMatSelectSortImageSet = 0;
constexpr int kGuideSortTarget = 1;
constexpr int kStepUpMatSelectCaptionIcon = 39;
constexpr int kGuideCaptionIcon = 56;
constexpr int kStepUpMatSelectFooterTab = 2;
constexpr int kGuideStep = 30;
constexpr float kCloseDelay = 0.5f;

TutorialManager* guide() { return TutorialManager::sharedTutorialManager(); }

bool isGuideStep(int step) { return step == 10 || step == 20 || step == 30; }

} // namespace

bool CCBSceneStepUpMatSelect::isOwnGrid(CCNode* node) const
{
    return dynamic_cast<CCBScenePartsStepUpMatSelectList*>(node) != nullptr;
}

CCBScenePartsStepUpMatSelectList* CCBSceneStepUpMatSelect::getGrid() const
{
    return static_cast<CCBScenePartsStepUpMatSelectList*>(_ccbScrollView);
}

bool CCBSceneStepUpMatSelect::assignOwnMember(CCObject*, const char*, CCNode*) { return false; }

void CCBSceneStepUpMatSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    SavePlayerData player;
    save()->getPlayerData(&player);
    const int step = guide()->getFirstStepupStep();
    m_isGuide = player.first_stepup == 0 && (step == 0 || step == 10 || step == 20);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneStepUpMatSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(!m_isGuide);
        _ccbFooter->setAnimation(kStepUpMatSelectFooterTab);
    }
    box_scene::enterGrid(_ccbScrollView, this, kStepUpMatSelectSortMode, kListKind, 280.f, 300.f);
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_27_0", ""));
        _ccbCaption->setCaptionIcon(kStepUpMatSelectCaptionIcon);
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setGuideText("MS_T_BOX_STEPUP");
        _ccbCaption->sceneIn();
    }
    if (m_isGuide) {
        setKeypadEnabled(false);
        int selectable = 0;
        CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
        for (unsigned int i = 0; icons && i < icons->count(); ++i) {
            auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
            if (!icon) {
                continue;
            }
            selectable += icon->getUnselected() ? 0 : 1;
            if (icon->getInventoryId() != CCBSceneStepUp::kGuideMaterialInventoryId) {
                icon->setUnselected(true);
                icon->setBlackLayerVisible(true);
            }
        }
        m_guideMessageId = selectable == 0 ? kGuideMessageNoMaterial : kGuideMessage;
        box_scene::scrollToTop(_ccbScrollView);
        if (_ccbScrollView) {
            _ccbScrollView->sortList(kGuideSortTarget);
        }
        if (_ccbCaption) {
            _ccbCaption->setCaptionIcon(kGuideCaptionIcon);
            _ccbCaption->setBackVisible(false);
            _ccbCaption->setSortEnabled(false);
        }
        if (_ccbFooter) {
            _ccbFooter->setEnabledFooterOnly(CCBScenePartsFooter::kMonster);
        }
    } else if (_ccbCaption) {
        _ccbCaption->setToggleImage(kStepUpMatSelectSortImageSet, save()->getSaveOptionData().sortTarget);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneStepUpMatSelect::pressedCaptionBack),
                                     menu_selector(CCBSceneStepUpMatSelect::pressedCaptionSort), nullptr);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setSortEnabled(true);
    }
    attachScrollBar();
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setSortEnabled(true);
    }
}

void CCBSceneStepUpMatSelect::pressedCaptionBack(CCObject*) { pressedBackStep(); }

// ---- Taps ----

void CCBSceneStepUpMatSelect::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon) {
        return;
    }
    SavePlayerData player;
    save()->getPlayerData(&player);
    if (player.first_stepup != 1 &&
        (icon->getInventoryId() != CCBSceneStepUp::kGuideMaterialInventoryId || guideMessageShown())) {
        return;
    }
    if (!gridReady() || icon->getUnselected() || guideMessageShown()) {
        return;
    }
    setTouchEnabled(false);
    playSE("se_00002");
    if (m_pickedTags.empty()) {
        m_pickedTags.push_back(icon->getTag());
    }
    CCSpriteMonsterIcon* picked = _ccbScrollView->getThumbnailByTag(m_pickedTags.front());
    StepUpCompositeData composite;
    CCBSceneStepUp::getCompositeData(&composite);
    composite.materialInventoryId = picked ? picked->getInventoryId() : -1;
    CCBSceneStepUp::setCompositeData(composite);
    changeScene(kStepUpScene);
}

void CCBSceneStepUpMatSelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!isTouchEnabled() || m_isGuide || !icon || !gridReady() || icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    CCSpriteMonsterIcon::saveNewIconShow(icon);
    openStatusPage(icon->getInventoryId(), kStepUpMatSelectSceneFile);
}

// ---- Sorting and dialogs ----

void CCBSceneStepUpMatSelect::pressedSort(CCObject*, CCControlEvent)
{
    if (sortOrOpenSortDialog() && !m_isGuide) {
        setFooterMenuEnabled(false);
    }
}

void CCBSceneStepUpMatSelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        runTimeline("SceneIn");
        return;
    }
    if (name.compare(0, 12, "dialog_sort_") == 0 && _ccbCaption && _ccbScrollView && name != "dialog_sort_close") {
        _ccbCaption->setToggleImage(kStepUpMatSelectSortImageSet, _ccbScrollView->getSavedSortTarget());
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
    if (_ccbFooter && !m_isGuide) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setSortEnabled(!m_isGuide);
    }
}

// ---- Leaving ----

void CCBSceneStepUpMatSelect::keyBackClicked()
{
    setKeypadEnabled(false);
    if (isSortDialogOpen()) {
        CCBSceneIconList::keyBackClicked();
        setKeypadEnabled(true);
        return;
    }
    pressedBackStep();
}

void CCBSceneStepUpMatSelect::pressedBackStep()
{
    if (isGuideStep(guide()->getFirstStepupStep())) {
        guide()->setFirstStepupStep(10);
    }
    CCBSceneIconList::pressedBack(nullptr, 0);
}

void CCBSceneStepUpMatSelect::backScene() { changeScene("CCBSceneStepUpBaseSelect.ccbi"); }

void CCBSceneStepUpMatSelect::pressedFooterMenu(CCObject* target)
{
    if (isGuideStep(guide()->getFirstStepupStep())) {
        CCBSceneStepUp::removeGuideMonsters();
        guide()->setFirstStepupStep(0);
    }
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneStepUpMatSelect::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    runTimeline(sceneOutTimeline(m_nextSceneName));
    setTouchEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->setSortEnabled(true);
        _ccbCaption->sceneOut();
    }
}

void CCBSceneStepUpMatSelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView);
    }
    if (timeline == "SceneIdle") {
        setTouchEnabled(false);
        if (m_isGuide) {
            startGuide();
        }
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    }
}

// ---- The first step-up guide ----

void CCBSceneStepUpMatSelect::startGuide()
{
    StepUpSelectScreen::startGuide((_ccbFooter ? _ccbFooter->getPositionY() : 0.f) + 150.f, kGuideStep);
}

bool CCBSceneStepUpMatSelect::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!guideMessageShown() || m_supportMessage->nextMessage()) {
        return false;
    }
    scheduleOnce(schedule_selector(CCBSceneStepUpMatSelect::closeGuideMessage), kCloseDelay);
    return false;
}

void CCBSceneStepUpMatSelect::closeGuideMessage(float)
{
    if (m_supportMessage) {
        m_supportMessage->setVisible(false);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setSortEnabled(true);
    }
    setTouchEnabled(true);
    pointAtGuideIcon(CCBSceneStepUp::kGuideMaterialInventoryId);
}
