#include "ccb/scene/etc/CCBSceneEtcReference.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/etc/EtcSceneOut.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListEtcReference.h"
#include "common/CCLocalizedString.h"
#include "data/KvSaveDataManager.h"
#include "data/StateManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

bool CCBSceneEtcReference::m_bPopFlag = false;
CCPoint CCBSceneEtcReference::m_ContentOffset;

namespace {

constexpr int kEtcReferenceFooterTab = 5;
constexpr int kEtcReferenceCaptionIcon = 17;
constexpr int kEtcReferenceSortImageSet = 6;
constexpr int kEtcReferenceSortMode = 5;
constexpr int kListKind = 1600;
const char* const kBack = "CCBSceneEtc.ccbi";
const char* const kLibraryFile = "CCBSceneLibrary.ccbi";

// The album's sort dialog buttons; a button's place is its sort target.
const char* const kSortButtons[] = {"dialog_sort_no",  "dialog_sort_mtype", "dialog_sort_rarity", "dialog_sort_type",
                                    "dialog_sort_hp",  "dialog_sort_mp",    "dialog_sort_atk",    "dialog_sort_def",
                                    "dialog_sort_spd", "dialog_sort_int"};

int sortTargetOf(const std::string& name)
{
    for (int i = 0; i < static_cast<int>(sizeof kSortButtons / sizeof kSortButtons[0]); ++i) {
        if (name == kSortButtons[i]) {
            return i;
        }
    }
    return -1;
}

float contentHeight(CCScrollView* list) { return list->getContainer()->getContentSize().height; }

} // namespace

CCBSceneEtcReference::~CCBSceneEtcReference() { releaseBoundMembers(boundMembers()); }

SEL_CCControlHandler CCBSceneEtcReference::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRefinement:", CCBSceneIconList::pressedRefinement);
    return CCBSceneIconList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneEtcReference::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
    };
}

bool CCBSceneEtcReference::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneIconList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, listPartSlots());
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

CCNode* CCBSceneEtcReference::getScrollView() { return _ccbScrollView; }

void CCBSceneEtcReference::onEnter()
{
    CCBSceneIconList::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneEtcReference::pressedFooterMenu));
        _ccbFooter->setAnimation(kEtcReferenceFooterTab);
        _ccbFooter->setMarqueeText("MS_F_MENU_LIBRARY");
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        const float height = CCEGLView::sharedOpenGLView()->getFrameSize().height;
        CCSize view = _ccbScrollView->getViewSize();
        if (height == 480.f) {
            view.height = 280.f;
        } else if (height == 512.f) {
            view.height = 310.f;
        }
        _ccbScrollView->setViewSize(view);
        _ccbScrollView->setTouchPriority(1);
    }
    const int savedTarget = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTargetEtcRef;
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneEtcReference::pressedCaptionBack),
                                     menu_selector(CCBSceneEtcReference::pressedCaptionSort), nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_49_0", ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setSortEnabled(true);
        _ccbCaption->setSortVisible(true);
        _ccbCaption->setResetVisible(false);
        _ccbCaption->setCaptionIcon(kEtcReferenceCaptionIcon);
        _ccbCaption->setGuideVisible(true);
        _ccbCaption->setGuideText("MS_T_MENU_ALBUM");
        _ccbCaption->setToggleImage(kEtcReferenceSortImageSet, savedTarget);
        _ccbCaption->sceneIn();
    }
    if (_ccbScrollView) {
        _ccbScrollView->initList(this, false, kEtcReferenceSortMode, kListKind);
        const float content = contentHeight(_ccbScrollView);
        if (StateManager::scroll_a_stateSaveFlag) {
            StateManager::adjustaScrollPosition(content);
            _ccbScrollView->setContentOffset(StateManager::scroll_a_stateContentOffset);
            StateManager::scroll_a_stateSaveFlag = false;
        } else {
            _ccbScrollView->setContentOffset(
                StateManager::init_StateContenOffset(content, _ccbScrollView->getViewSize().height));
        }
    }
    if (_ccbHeader) {
        _ccbHeader->updateStatusHeader();
    }
    if (_ccbScrollView && m_ccbScrollBar) {
        m_ccbScrollBar->init(_ccbScrollView);
        m_scrollBarReady = true;
    }
    setTouchEnabled(false);
}

void CCBSceneEtcReference::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneIconList::onExit();
}

void CCBSceneEtcReference::pressedCaptionBack(CCObject* sender) { pressedBack(sender, 0); }

void CCBSceneEtcReference::pressedSort(CCObject*, CCControlEvent)
{
    m_sortDialogFlag = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().listArrangement != 0;
    StateManager::resetaScrollState();
    if (_ccbScrollView) {
        _ccbScrollView->setContentOffset(
            StateManager::init_StateContenOffset(contentHeight(_ccbScrollView), _ccbScrollView->getViewSize().height));
    }
    playSE("se_00001");
    if (m_sortDialogFlag) {
        if (_ccbCaption) {
            _ccbCaption->setEnabled(false);
        }
        openEtcRefSortDialog();
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
    } else if (_ccbScrollView) {
        const int target = _ccbScrollView->toggleList();
        if (_ccbCaption) {
            _ccbCaption->setToggleImage(kEtcReferenceSortImageSet, target);
        }
    }
}

void CCBSceneEtcReference::pressedDialogButtonName(const std::string& name)
{
    // The base re-sorts the list, sets the dialog's sort group and closes the dialog.
    CCBSceneIconList::pressedDialogButtonName(name);
    const int target = sortTargetOf(name);
    if (target >= 0 && _ccbCaption) {
        _ccbCaption->setToggleImage(kEtcReferenceSortImageSet, target);
    }
}

void CCBSceneEtcReference::completeDialogClose(CCObject* dialog)
{
    CCBSceneIconList::completeDialogClose(dialog);
    if (m_leaving) {
        return;
    }
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(true);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    if (_ccbCaption) {
        _ccbCaption->setEnabled(true);
    }
}

void CCBSceneEtcReference::eventTouchEnd(CCObject* sender, CCTouch*)
{
    if (_ccbScrollView && _ccbScrollView->getTouchLockFlag()) {
        return;
    }
    popInThumbnailFromThumbnailSprite(sender);
}

void CCBSceneEtcReference::eventLongTimeTouch(CCObject* sender) { popInThumbnailFromThumbnailSprite(sender); }

void CCBSceneEtcReference::popInThumbnailFromThumbnailSprite(CCObject* sender)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(sender);
    if (m_leaving || !icon || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() ||
        _ccbScrollView->isTouchMoved() || _ccbScrollView->getMoveFlag()) {
        return;
    }
    m_bPopFlag = true;
    m_ContentOffset = _ccbScrollView->getContentOffset();
    // The shared state the entry restores from.
    StateManager::scroll_a_stateSaveFlag = true;
    StateManager::scroll_a_stateContentOffset = m_ContentOffset;
    StateManager::pre_scroll_a_stateContentSize = contentHeight(_ccbScrollView);
    CCBSceneLayer::setTouchEnabled(false);

    CC_SAFE_RELEASE(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromSerialId(icon->getMonsterID(), kFile, "SceneIdle");
    m_statusParameter->retain();
    m_leaving = true;
    m_nextScene = kLibraryFile;
    _ccbScrollView->setTouchEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    playSE("se_00001");
    runTimeline("SceneToStatus");
}

void CCBSceneEtcReference::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneIconList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline.find("ScenePopOut") != std::string::npos && _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    if (timeline == "SceneIdle") {
        if (!m_leaving) {
            setTouchEnabled(true);
            if (_ccbFooter) {
                _ccbFooter->setMenuItemEnabled(true);
            }
        }
    } else if (timeline == "SceneOut" || timeline == "SceneOutLoad" || timeline == "SceneOutQuest") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    } else if (timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, m_statusParameter);
    }
}

void CCBSceneEtcReference::setSceneOut(const char* file)
{
    etc_pages::leaveOnce(m_leaving, m_nextScene, file, _ccbFooter, getAnimationManager(), _ccbCaption);
}

void CCBSceneEtcReference::changeScene(const char* file)
{
    if (m_leaving) {
        return;
    }
    m_bPopFlag = false;
    setTouchEnabled(false);
    setSceneOut(file);
}

void CCBSceneEtcReference::backScene()
{
    m_bPopFlag = false;
    if (!m_leaving) {
        setTouchEnabled(false);
    }
    setSceneOut(kBack);
}

void CCBSceneEtcReference::pressedFooterMenu(CCObject* target) { changeScene(reinterpret_cast<const char*>(target)); }
