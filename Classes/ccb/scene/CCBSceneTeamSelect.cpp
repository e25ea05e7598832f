#include "ccb/scene/CCBSceneTeamSelect.h"

#include <string>

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/CCBSceneTeam.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsThumbnailListView.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

namespace {

const char* const kTeamSelectSceneFile = "CCBSceneTeamSelect.ccbi";

} // namespace

CCBSceneTeamSelect::~CCBSceneTeamSelect()
{
    if (_ccbScenePartsPopStatus && _ccbScenePartsPopStatus->getDelegate() == this) {
        _ccbScenePartsPopStatus->setDelegate(nullptr);
    }
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_statusParameter);
}

SEL_CCControlHandler CCBSceneTeamSelect::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneThumbnailList::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", CCBSceneTeamSelect::pressedSort);
    return CCBSceneThumbnailList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneTeamSelect::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScenePartsPopStatus", _ccbScenePartsPopStatus),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_ccbButtonBack", _ccbButtonBack),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBSceneTeamSelect::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneThumbnailList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBSceneTeamSelect::onEnter()
{
    CCBSceneThumbnailList::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->setMarqueeText("MS_F_MONSTER_PARTY");
    }
    if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setDelegate(this);
        _ccbScenePartsPopStatus->setEnabled(false);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        _ccbScrollView->initList(this, CCBSceneTeam::m_selectCastType != 0, 0, kListKind);
        if (m_ccbScrollBar) {
            m_ccbScrollBar->init(_ccbScrollView);
        }
        m_scrollBarReady = true;
    }
    if (_ccbLabelHaveCnt) {
        KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
        SavePlayerData player;
        save->getPlayerData(&player);
        const std::string count = std::to_string(save->getCharacterDataNum() + save->getItemDataNum()) + "/" +
                                  std::to_string(player.boxMax);
        _ccbLabelHaveCnt->setString(count.c_str());
    }
    setToggleImage(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().sortTarget);
    setTouchEnabled(false);
    if (_ccbSortButton) {
        _ccbSortButton->setEnabled(true);
    }
    m_tutorialLock = getTutorialStep() == kSortLockedTutorialStep;
    if (m_tutorialLock) {
        setButtonsEnabled(false);
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        setToggleTutorialMode();
    }
}

void CCBSceneTeamSelect::setButtonsEnabled(bool enabled)
{
    enabled = enabled && !m_tutorialLock;
    if (_ccbSortButton) {
        _ccbSortButton->setEnabled(enabled);
    }
    if (_ccbButtonBack) {
        _ccbButtonBack->setEnabled(enabled);
    }
}

void CCBSceneTeamSelect::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

bool CCBSceneTeamSelect::onSortButton(CCTouch* touch) const
{
    if (!touch || !_ccbSortButton || !_ccbSortButton->getParent()) {
        return false;
    }
    const CCPoint inParent = _ccbSortButton->getParent()->convertToNodeSpace(touch->getLocation());
    return _ccbSortButton->boundingBox().containsPoint(inParent);
}

void CCBSceneTeamSelect::pressedSort(CCObject* sender, CCControlEvent event)
{
    CCBSceneThumbnailList::pressedSort(sender, event);
    if (m_sortDialogFlag) {
        if (_ccbButtonBack) {
            _ccbButtonBack->setEnabled(false);
        }
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(false);
        }
    }
    playSE("se_00001");
}

void CCBSceneTeamSelect::pressedDialogButtonName(const std::string& name)
{
    CCBSceneThumbnailList::pressedDialogButtonName(name);
    if (name == "dialog_sort_close") {
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
        setButtonsEnabled(true);
    }
}

void CCBSceneTeamSelect::setTouchEnabled(bool enabled)
{
    CCBSceneThumbnailList::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
    if (m_tutorialLock && _ccbSortButton) {
        _ccbSortButton->setEnabled(false);
    }
}

bool CCBSceneTeamSelect::listTakesTaps() const
{
    return isTouchEnabled() && _ccbScrollView && _ccbScrollView->isTouchEnabled() && !_ccbScrollView->getMoveFlag() &&
           !_ccbScrollView->isTouchMoved();
}

void CCBSceneTeamSelect::openStatus(int inventoryId)
{
    CC_SAFE_RELEASE_NULL(m_statusParameter);
    m_statusParameter = CCBSceneStatus::createParameterFromInventoryId(inventoryId, kTeamSelectSceneFile, "SceneIdle", false);
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    runTimeline("SceneToStatus");
}

void CCBSceneTeamSelect::thumbnailTapEvent(ThumbnailSprite* thumbnail, CCTouch* touch)
{
    if (!thumbnail || !listTakesTaps() || onSortButton(touch)) {
        return;
    }
    if (thumbnail->getKind() == ThumbnailSprite::kKindRemove) {
        CCBSceneTeam::changeMember(-1);
        backScene();
        return;
    }
    m_candidate = thumbnail->getInventoryId();
    if (thumbnail->getUsing() || thumbnail->getUnselected()) {
        openStatus(m_candidate);
    } else if (_ccbScenePartsPopStatus) {
        _ccbScenePartsPopStatus->setParameter(m_candidate, CCBSceneTeam::m_selectMemberId);
        if (_ccbScenePartsPopStatus->getAnimationManager()) {
            _ccbScenePartsPopStatus->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopIn");
        }
    }
    _ccbScrollView->setTouchEnabled(false);
}

void CCBSceneTeamSelect::thumbnailLongTapEvent(ThumbnailSprite* thumbnail, CCTouch*)
{
    if (!thumbnail || !listTakesTaps() || thumbnail->getKind() == ThumbnailSprite::kKindRemove) {
        return;
    }
    ThumbnailSprite::saveNewThumbnailShow(thumbnail);
    _ccbScrollView->setTouchEnabled(false);
    openStatus(thumbnail->getInventoryId());
}

void CCBSceneTeamSelect::completedPopStatusAnimationSequenceNamed(const char* name)
{
    const std::string timeline = name ? name : "";
    if (!_ccbScenePartsPopStatus) {
        return;
    }
    if (timeline == "ScenePopIn") {
        _ccbScenePartsPopStatus->setEnabled(true);
        setButtonsEnabled(false);
    } else if (timeline == "ScenePopOut") {
        _ccbScenePartsPopStatus->setEnabled(false);
        if (_ccbScrollView) {
            _ccbScrollView->setTouchEnabled(true);
        }
        setButtonsEnabled(true);
    }
}

void CCBSceneTeamSelect::pressedButtonTop(CCObject*, CCControlEvent)
{
    if (m_candidate != -1) {
        playSE("se_00001");
        CCBSceneTeam::changeMember(m_candidate);
    }
    backScene();
}

void CCBSceneTeamSelect::pressedButtonBottom(CCObject*, CCControlEvent)
{
    if (_ccbScenePartsPopStatus && _ccbScenePartsPopStatus->getAnimationManager()) {
        _ccbScenePartsPopStatus->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopOut");
    }
}

void CCBSceneTeamSelect::backScene()
{
    m_nextSceneName = "CCBSceneTeam.ccbi";
    runTimeline("SceneOut");
    if (_ccbScenePartsPopStatus && _ccbScenePartsPopStatus->getAnimationManager()) {
        _ccbScenePartsPopStatus->getAnimationManager()->runAnimationsForSequenceNamed("SceneIn");
    }
    setTouchEnabled(false);
    if (_ccbSortButton) {
        _ccbSortButton->setEnabled(true);
    }
}

void CCBSceneTeamSelect::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneThumbnailList::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIn" || timeline == "SceneIdle") {
        setTouchEnabled(true);
    } else if (timeline == "SceneOut" || timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    }
}
