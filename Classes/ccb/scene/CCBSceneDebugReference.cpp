#include "ccb/scene/CCBSceneDebugReference.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/sceneparts/CCBScenePartsListDebugReference.h"

void CCBSceneDebugReference::completedPopItemStatusAnimationSequenceNamed(const char* name)
{
    CCBSceneThumbnailList::completedAnimationSequenceNamed(name);
}

void CCBSceneDebugReference::pressedItemButtonTop(engine::CCObject*, engine::CCControlEvent) {}

#ifdef GAME_DEBUG_TOOLS

#include <cstdlib>

#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/base/CCDictionary.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "sprite/ThumbnailSprite.h"

using namespace engine;

namespace {

const char* const kDebugReferenceSceneFile = "CCBSceneDebugReference.ccbi";

} // namespace

bool CCBSceneDebugReference::m_bPopFlag = false;
CCPoint CCBSceneDebugReference::m_ContentOffset;

SEL_CCControlHandler CCBSceneDebugReference::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                          const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneThumbnailList::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedSort:", CCBSceneThumbnailList::pressedSort);
    return CCBSceneThumbnailList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneDebugReference::boundMembers()
{
    return {
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScenePartsPopItemStatus", _ccbScenePartsPopItemStatus),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool CCBSceneDebugReference::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneThumbnailList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

CCBScenePartsThumbnailListView* CCBSceneDebugReference::getScrollView() { return _ccbScrollView; }

void CCBSceneDebugReference::onEnter()
{
    CCBSceneThumbnailList::onEnter();
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneDebugReference::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_MYPAGE_1");
    }
    if (_ccbScenePartsPopItemStatus) {
        _ccbScenePartsPopItemStatus->setDelegate(this);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
        _ccbScrollView->initList(this);
    }
    if (_ccbHeader) {
        _ccbHeader->updateStatusHeader();
    }
    if (m_ccbScrollBar && _ccbScrollView) {
        m_ccbScrollBar->init(_ccbScrollView);
        m_scrollBarReady = true;
    }
    setTouchEnabled(true);
    if (m_bPopFlag && _ccbScrollView) {
        _ccbScrollView->setContentOffset(m_ContentOffset);
        m_bPopFlag = false;
    }
}

void CCBSceneDebugReference::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneThumbnailList::onExit();
}

void CCBSceneDebugReference::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneDebugReference::setTouchEnabled(bool enabled)
{
    CCBSceneThumbnailList::setTouchEnabled(enabled);
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
}

void CCBSceneDebugReference::thumbnailTapEvent(ThumbnailSprite* thumbnail, CCTouch*)
{
    popInThumbnailFromThumbnailSprite(thumbnail);
}

void CCBSceneDebugReference::thumbnailLongTapEvent(ThumbnailSprite* thumbnail, CCTouch*)
{
    popInThumbnailFromThumbnailSprite(thumbnail);
}

void CCBSceneDebugReference::popInThumbnailFromThumbnailSprite(ThumbnailSprite* thumbnail)
{
    if (!thumbnail || !_ccbScrollView || !_ccbScrollView->isTouchEnabled() || _ccbScrollView->getMoveFlag() ||
        _ccbScrollView->isTouchMoved()) {
        return;
    }
    m_bPopFlag = true;
    m_ContentOffset = _ccbScrollView->getContentOffset();
    if (thumbnail->getKind() == ThumbnailSprite::kKindItem) {
        return;
    }
    setTouchEnabled(false);
    CC_SAFE_RELEASE_NULL(m_statusParameter);
    const int serialId = static_cast<int>(std::strtol(thumbnail->getSerialId().c_str(), nullptr, 10));
    m_statusParameter = CCBSceneStatus::createParameterFromSerialId(serialId, kDebugReferenceSceneFile, "SceneIdle");
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextScene = "CCBSceneStatus.ccbi";
    _ccbScrollView->setTouchEnabled(false);
    playSE("se_00001");
    runTimeline("SceneToStatus");
}

void CCBSceneDebugReference::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneThumbnailList::completedAnimationSequenceNamed(name);
    const std::string ended = name ? name : "";
    if (ended == "SceneIdle") {
        setTouchEnabled(true);
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(true);
        }
    } else if (ended == "SceneOut" || ended == "SceneOutLoad") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
    } else if (ended == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, m_statusParameter);
    }
}

void CCBSceneDebugReference::changeScene(const char* file)
{
    m_bPopFlag = false;
    m_nextScene = file ? file : "";
    runTimeline("SceneOut");
    setTouchEnabled(false);
}

void CCBSceneDebugReference::backScene() { changeScene("CCBSceneDebug.ccbi"); }

void CCBSceneDebugReference::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    changeScene(reinterpret_cast<const char*>(target));
}

#endif

void CCBSceneDebugReference::pressedItemButtonBottom(engine::CCObject*, engine::CCControlEvent)
{
#ifdef GAME_DEBUG_TOOLS
    if (_ccbScenePartsPopItemStatus) {
        _ccbScenePartsPopItemStatus->setEnabled(false);
        if (_ccbScenePartsPopItemStatus->getAnimationManager()) {
            _ccbScenePartsPopItemStatus->getAnimationManager()->runAnimationsForSequenceNamed("ScenePopOut");
        }
    }
    setTouchEnabled(true);
#endif
}

CCBSceneDebugReference::~CCBSceneDebugReference()
{
#ifdef GAME_DEBUG_TOOLS
    if (_ccbScenePartsPopItemStatus && _ccbScenePartsPopItemStatus->getDelegate() == this) {
        _ccbScenePartsPopItemStatus->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_statusParameter);
#endif
}
