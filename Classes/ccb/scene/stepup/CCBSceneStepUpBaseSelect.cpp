#include "ccb/scene/stepup/CCBSceneStepUpBaseSelect.h"

#include <cstdio>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/powerup/PowerUpGuide.h"
#include "ccb/scene/stepup/CCBSceneStepUp.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPopStatus.h"
#include "ccb/sceneparts/CCBScenePartsStepUpBaseSelectList.h"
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
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

const char* const kStepUpBaseSelectSceneFile = "CCBSceneStepUpBaseSelect.ccbi";
const char* const kConfirmScene = "CCBSceneStepUpConfirm.ccbi";
constexpr int kStepUpBaseSelectSortMode = 0;
constexpr int kStepUpBaseSelectSortImageSet = 0;
constexpr int kGuideSortTarget = 1;
constexpr int kStepUpBaseSelectCaptionIcon = 39;
constexpr int kGuideCaptionIcon = 56;
constexpr int kStepUpBaseSelectFooterTab = 2;
constexpr int kClearParameter = 2;
constexpr int kUnusableMonsterType = 8;
constexpr int kGuideStarted = 10;

TutorialManager* guide() { return TutorialManager::sharedTutorialManager(); }

bool isGuideStep(int step) { return step == 10 || step == 20 || step == 30; }

} // namespace

CCBSceneStepUpBaseSelect::~CCBSceneStepUpBaseSelect() { releaseBoundMembers(boundMembers()); }

bool CCBSceneStepUpBaseSelect::isOwnGrid(CCNode* node) const
{
    return dynamic_cast<CCBScenePartsStepUpBaseSelectList*>(node) != nullptr;
}

CCBScenePartsStepUpBaseSelectList* CCBSceneStepUpBaseSelect::getGrid() const
{
    return static_cast<CCBScenePartsStepUpBaseSelectList*>(_ccbScrollView);
}

SEL_CCControlHandler CCBSceneStepUpBaseSelect::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedClose:", CCBSceneStepUpBaseSelect::pressedClose);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneStepUpBaseSelect::boundMembers()
{
    return {
        boundMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_ccbMessageWindow", _ccbMessageWindow),
    };
}

bool CCBSceneStepUpBaseSelect::assignOwnMember(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    MessageManager messages;
    setLabel2NodeFromMessageLabel_("_text_PossessNum", "MESSAGE_POSSESS_NUM", &messages, pTarget, pMemberVariableName,
                                   pNode);
    return true;
}

void CCBSceneStepUpBaseSelect::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(true);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneStepUpBaseSelect::pressedFooterMenu));
        _ccbFooter->setMenuItemEnabled(true);
        _ccbFooter->setMarqueeText("MS_F_MONSTER_STEPUP");
        _ccbFooter->setAnimation(kStepUpBaseSelectFooterTab);
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    SavePlayerData player;
    save()->getPlayerData(&player);
    m_isGuide = player.first_stepup == 0 && guide()->getFirstStepupStep() == 0;
    if (m_isGuide) {
        CCBSceneStepUp::createGuideMonsters();
        if (_ccbFooter) {
            _ccbFooter->setEnabledFooterOnly(CCBScenePartsFooter::kMonster);
        }
    }
    auto* parameter = dynamic_cast<CCInteger*>(getSceneParameter());
    if (parameter && parameter->getValue() == kClearParameter) {
        CCBSceneStepUp::initCompositeData();
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        _ccbScrollView->initList(this, false, kStepUpBaseSelectSortMode, kListKind);
        _ccbScrollView->setIconParts();
    }
    if (_ccbLabelHaveCnt) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", save()->getMonsterDataNum(), player.boxMax);
        _ccbLabelHaveCnt->setString(text);
    }
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_27_0", ""));
        _ccbCaption->setCaptionIcon(kStepUpBaseSelectCaptionIcon);
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setGuideText("MS_T_BOX_POWERUP");
        _ccbCaption->sceneIn();
    }
    if (m_isGuide) {
        m_guideMessageId = getGrid() && getGrid()->getNormalIconCount() == 0 ? kGuideMessageNoBase : kGuideMessage;
        box_scene::scrollToTop(_ccbScrollView);
        if (_ccbScrollView) {
            _ccbScrollView->sortList(kGuideSortTarget);
        }
        markGuideIcons();
        if (_ccbCaption) {
            _ccbCaption->setCaptionIcon(kGuideCaptionIcon);
            _ccbCaption->setBackVisible(false);
        }
    } else {
        box_scene::restoreScrollPosition(_ccbScrollView);
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kStepUpBaseSelectSortImageSet, save()->getSaveOptionData().sortTarget);
            _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneStepUpBaseSelect::pressedCaptionBack),
                                         menu_selector(CCBSceneStepUpBaseSelect::pressedCaptionSort), nullptr);
            _ccbCaption->setBackVisible(true);
        }
    }
    attachScrollBar();
    setTouchEnabled(false);
}

void CCBSceneStepUpBaseSelect::markGuideIcons()
{
    CCArray* icons = _ccbScrollView ? _ccbScrollView->getThumbnailList() : nullptr;
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (icon && icon->getInventoryId() != CCBSceneStepUp::kGuideBaseInventoryId) {
            icon->setUnselected(true);
            icon->setBlackLayerVisible(true);
        }
    }
}

void CCBSceneStepUpBaseSelect::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneStepUpBaseSelect::pressedClose(CCObject*, CCControlEvent) { playSE("se_00003"); }

// ---- Taps ----

void CCBSceneStepUpBaseSelect::eventTouchEnd(CCObject* sender, CCTouch*)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!isTouchEnabled() || !icon) {
        return;
    }
    if (m_firstStepupState != 1 &&
        (icon->getInventoryId() != CCBSceneStepUp::kGuideBaseInventoryId || guideMessageShown())) {
        return;
    }
    if (!gridReady() || icon->getUnselected()) {
        return;
    }
    m_selectedId = icon->getInventoryId();
    MasterMonsterData kind;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(icon->getMonsterID(), &kind);
    if (kind.type == kUnusableMonsterType || guideMessageShown()) {
        return;
    }
    playSE("se_00001");
    StepUpCompositeData composite;
    CCBSceneStepUp::getCompositeData(&composite);
    if (composite.materialInventoryId == m_selectedId) {
        composite.materialInventoryId = -1;
    }
    composite.baseInventoryId = m_selectedId;
    CCBSceneStepUp::setCompositeData(composite);
    changeScene(kConfirmScene);
}

void CCBSceneStepUpBaseSelect::eventLongTimeTouch(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (!isTouchEnabled() || m_isGuide || !icon || !gridReady() || icon->getKind() == CCSpriteMonsterIcon::kKindRemove) {
        return;
    }
    openStatusPage(icon->getInventoryId(), kStepUpBaseSelectSceneFile);
}

// ---- Sorting and dialogs ----

void CCBSceneStepUpBaseSelect::pressedSort(CCObject*, CCControlEvent) { sortOrOpenSortDialog(); }

void CCBSceneStepUpBaseSelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneIconList::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        runTimeline("SceneIn");
        return;
    }
    if (name.compare(0, 12, "dialog_sort_") == 0 && _ccbCaption && _ccbScrollView && name != "dialog_sort_close") {
        _ccbCaption->setToggleImage(kStepUpBaseSelectSortImageSet, _ccbScrollView->getSavedSortTarget());
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
    if (_ccbFooter && !m_isGuide) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

// ---- Leaving ----

void CCBSceneStepUpBaseSelect::backScene() { changeScene("CCBSceneMonster.ccbi"); }

void CCBSceneStepUpBaseSelect::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    if (target) {
        changeScene(reinterpret_cast<const char*>(target));
    }
}

void CCBSceneStepUpBaseSelect::changeScene(const char* file)
{
    m_nextSceneName = file ? file : "";
    if (isGuideStep(guide()->getFirstStepupStep())) {
        if (m_nextSceneName != kConfirmScene) {
            CCBSceneStepUp::removeGuideMonsters();
        }
        guide()->setFirstStepupStep(0);
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
    if (_ccbScenePartsPopStatus) {
        if (_ccbScenePartsPopStatus->getAnimationManager()) {
            _ccbScenePartsPopStatus->getAnimationManager()->runAnimationsForSequenceNamed("SceneIn");
        }
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    setTouchEnabled(false);
    setKeypadEnabled(false);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
}

void CCBSceneStepUpBaseSelect::openNextScene()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
}

void CCBSceneStepUpBaseSelect::onCheckMonsterCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (!isResponseError(&reply)) {
        updateServerData(&reply);
        box_scene::clearNewMarks();
    }
    openNextScene();
}

void CCBSceneStepUpBaseSelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneToStatus" || timeline == "SceneOut") {
        box_scene::saveScrollState(_ccbScrollView);
    }
    if (timeline == "SceneIdle") {
        setTouchEnabled(false);
        SavePlayerData player;
        save()->getPlayerData(&player);
        m_firstStepupState = player.first_stepup;
        if (m_isGuide) {
            startGuide();
        }
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest") {
        if (box_scene::anyNewMonster()) {
            picojson::object body;
            httpRequest("box/check_monster", &body, this,
                        callfuncND_selector(CCBSceneStepUpBaseSelect::onCheckMonsterCompleted));
        } else {
            openNextScene();
        }
    } else if (timeline == "SceneToStatus") {
        openNextScene();
    }
}

// ---- The first step-up guide ----

void CCBSceneStepUpBaseSelect::startGuide()
{
    StepUpSelectScreen::startGuide(_ccbLabelHaveCnt ? _ccbLabelHaveCnt->getPositionY() + 70.f : 70.f, kGuideStarted);
}

bool CCBSceneStepUpBaseSelect::ccTouchBegan(CCTouch*, CCEvent*)
{
    if (!guideMessageShown() || m_supportMessage->nextMessage()) {
        return false;
    }
    m_supportMessage->setVisible(false);
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setEnabled(true);
    }
    pointAtGuideIcon(CCBSceneStepUp::kGuideBaseInventoryId);
    return false;
}
