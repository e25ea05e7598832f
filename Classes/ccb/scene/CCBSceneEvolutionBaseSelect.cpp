#include "ccb/scene/CCBSceneEvolutionBaseSelect.h"

#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneEvolution.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsEvolutionBaseSelectList.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "data/DataManagers.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kEvolutionBaseSelectSceneFile = "CCBSceneEvolutionBaseSelect.ccbi";
const char* const kEvolutionScene = "CCBSceneEvolution.ccbi";
const char* const kStatusScene = "CCBSceneStatus.ccbi";
const char* const kBackTarget = "CCBSceneMonster.ccbi";
constexpr int kEvolutionBaseSelectSortMode = 0;
constexpr int kEvolutionBaseSelectSortImageSet = 0;
constexpr int kLastTutorialStep = 99;
constexpr int kPickMarkTag = -100;

void runTimelineOf(CCBAnimationManager* timelines, const char* name)
{
    if (timelines) {
        timelines->runAnimationsForSequenceNamed(name);
    }
}

} // namespace

CCBSceneEvolutionBaseSelect::~CCBSceneEvolutionBaseSelect()
{
    CC_SAFE_RELEASE(m_statusParameter);
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBSceneEvolutionBaseSelect::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneEvolutionBaseSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBSceneEvolutionBaseSelect::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                               const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneEvolutionBaseSelect::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", CCBSceneEvolutionBaseSelect::pressedSort);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCNode* CCBSceneEvolutionBaseSelect::getScrollView() { return _ccbScrollView; }

// ---- Entry ----

void CCBSceneEvolutionBaseSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEvolutionBaseSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_EVOLUTION");
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    const SaveOptionData& option = save()->getSaveOptionData();
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEvolutionBaseSelect::pressedCaptionBack),
                                     menu_selector(CCBSceneEvolutionBaseSelect::pressedCaptionSort), nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_30_0", ""));
        _ccbCaption->setBackButtonEnabled(true);
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setSortVisible(true);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->sceneIn();
    }
    if (_ccbScrollView) {
        _ccbScrollView->initList(this, false, kEvolutionBaseSelectSortMode, kListKind);
    }
    if (_ccbCaption) {
        _ccbCaption->setToggleImage(kEvolutionBaseSelectSortImageSet, option.sortTarget);
    }
    checkTeamCostOver();
    if (m_ccbScrollBar && _ccbScrollView) {
        m_ccbScrollBar->init(_ccbScrollView);
    }
    m_scrollBarReady = true;
    setTouchEnabled(false);
    if (getTutorialStep() <= kLastTutorialStep) {
        setFooterEnabled(false);
        if (auto* sort = dynamic_cast<CCControlButton*>(_ccbSortButton)) {
            sort->setEnabled(false);
        }
        setToggleTutorialMode();
    }
}

bool CCBSceneEvolutionBaseSelect::checkTeamCostOver()
{
    if (_ccbLabelHaveCnt) {
        SavePlayerData player;
        save()->getPlayerData(&player);
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", save()->getCharacterDataNum(), player.boxMax);
        _ccbLabelHaveCnt->setString(text);
    }
    return false;
}

void CCBSceneEvolutionBaseSelect::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneIconList::onExit();
}

void CCBSceneEvolutionBaseSelect::setFooterEnabled(bool enabled)
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void CCBSceneEvolutionBaseSelect::setTouchEnabled(bool enabled)
{
    CCBSceneIconList::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
    setFooterEnabled(enabled);
}

void CCBSceneEvolutionBaseSelect::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

// ---- Icons ----

bool CCBSceneEvolutionBaseSelect::listReady() const
{
    return isTouchEnabled() && _ccbScrollView && _ccbScrollView->isTouchEnabled() && !_ccbScrollView->getMoveFlag() &&
           !_ccbScrollView->getTouchLockFlag();
}

void CCBSceneEvolutionBaseSelect::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!icon || !listReady() || icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    m_selectedInventoryId = icon->getInventoryId();
    playSE("se_00001");
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setParameter(m_selectedInventoryId, 0);
        runTimelineOf(_ccbScenePartsPopStatus->getAnimationManager(), "ScenePopIn");
    }
    _ccbScrollView->setTouchEnabled(false);
    if (getTutorialStep() == kTutorialStepPick) {
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setTutorialMode(true);
        }
        if (CCNode* mark = icon->getChildByTag(kPickMarkTag)) {
            mark->setVisible(false);
        }
    }
}

void CCBSceneEvolutionBaseSelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (getTutorialStep() == kTutorialStepPick || !icon || !listReady() ||
        icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    setStatusParameter(icon->getInventoryId());
    m_nextSceneName = kStatusScene;
    _ccbScrollView->setTouchEnabled(false);
    runTimeline("SceneToStatus");
    playSE("se_00001");
}

void CCBSceneEvolutionBaseSelect::setStatusParameter(int inventoryId)
{
    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromInventoryId(inventoryId, kEvolutionBaseSelectSceneFile, "SceneIdle", false);
    CC_SAFE_RETAIN(m_statusParameter);
}

// ---- The pop-up ----

void CCBSceneEvolutionBaseSelect::pressedButtonTop(CCObject*, CCControlEvent)
{
    if (m_selectedInventoryId == -1) {
        return;
    }
    playSE("se_00001");
    CCBSceneEvolution::m_evomat = m_selectedInventoryId;
    if (getTutorialStep() == kTutorialStepPick) {
        setTutorialStep(kTutorialStepEvolve);
        if (_ccbScenePartsPopStatus) {
            _ccbScenePartsPopStatus->setTutorialMode(false);
        }
    }
    changeScene(kEvolutionScene);
}

void CCBSceneEvolutionBaseSelect::pressedButtonMiddle(CCObject*, CCControlEvent)
{
    setStatusParameter(m_selectedInventoryId);
    m_nextSceneName = kStatusScene;
    playSE("se_00001");
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(false);
    }
    runTimeline("SceneToStatus");
}

void CCBSceneEvolutionBaseSelect::pressedButtonBottom(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    if (_ccbScenePartsPopStatus) {
        runTimelineOf(_ccbScenePartsPopStatus->getAnimationManager(), "ScenePopOut");
    }
}

void CCBSceneEvolutionBaseSelect::completedPopStatusAnimationSequenceNamed(const char* name)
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
    setFooterEnabled(!popIn);
}

// ---- Sorting and dialogs ----

void CCBSceneEvolutionBaseSelect::pressedSort(CCObject*, CCControlEvent)
{
    m_sortDialogMode = save()->getSaveOptionData().listArrangement != 0;
    m_sortDialogFlag = m_sortDialogMode;
    if (!_ccbScrollView) {
        return;
    }
    playSE("se_00001");
    if (m_sortDialogMode) {
        openSortDialog();
        setFooterEnabled(false);
    } else {
        sortToNextTarget(_ccbScrollView, _ccbCaption);
    }
}

void CCBSceneEvolutionBaseSelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "tutorialButton") {
        playSE("se_00001");
        if (m_navigator) {
            m_navigator->close();
        }
    } else if (name == "dialog_sort_close") {
        setFooterEnabled(true);
    }
}

// ---- Leaving ----

void CCBSceneEvolutionBaseSelect::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    if (m_nextSceneName == "CCBSceneQuest.ccbi") {
        runTimeline("SceneOutQuest");
    } else {
        runTimeline("SceneOut");
        if (_ccbScenePartsPopStatus) {
            runTimelineOf(_ccbScenePartsPopStatus->getAnimationManager(), "SceneIn");
        }
    }
    setTouchEnabled(false);
}

void CCBSceneEvolutionBaseSelect::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    m_nextSceneName = file;
    setFooterEnabled(false);
    runTimeline(sceneOutTimeline(m_nextSceneName));
}

void CCBSceneEvolutionBaseSelect::pressedBack(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    setSceneOut(kBackTarget);
}

void CCBSceneEvolutionBaseSelect::backScene() { changeScene(kBackTarget); }

void CCBSceneEvolutionBaseSelect::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneEvolutionBaseSelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        setTouchEnabled(true);
        initTutorial();
    } else if (timeline == "SceneOut" || timeline == "SceneToStatus" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    }
}

// ---- Tutorial ----

void CCBSceneEvolutionBaseSelect::initTutorial()
{
    const int step = getTutorialStep();
    if (step != kTutorialStepPick && step != kTutorialStepQuest) {
        return;
    }
    if (auto* sort = dynamic_cast<CCControlButton*>(_ccbSortButton)) {
        sort->setEnabled(false);
    }
    setToggleTutorialMode();
    if (!m_navigator) {
        m_navigator = CCBTutorialNaviControler::tutorialNaviWithFrameNode(this, this, "tutorialButton");
        if (m_navigator) {
            m_navigator->setDelegate(this);
        }
    }
    if (m_navigator) {
        m_navigator->setMessage(CCLocalizedString(step == kTutorialStepPick ? "KVRESOURCESTRINGDATA_24_0_135"
                                                                            : "KVRESOURCESTRINGDATA_27_0_135",
                                                  ""),
                                0, 0);
    }
    setTouchEnabled(false);
    setFooterEnabled(false);
}

void CCBSceneEvolutionBaseSelect::completeNaviCharaControlerClose()
{
    const int step = getTutorialStep();
    if (step == kTutorialStepQuest) {
        changeScene("CCBSceneQuest.ccbi");
        return;
    }
    if (step != kTutorialStepPick) {
        return;
    }
    // The list now offers the icon to pick; the pop-up's top button takes the step.
    if (_ccbScrollView) {
        _ccbScrollView->setTutorialStep(kTutorialStepPick);
        _ccbScrollView->setThumbnailParts();
    }
    setTouchEnabled(true);
    setFooterEnabled(false);
    setToggleTutorialMode();
}
