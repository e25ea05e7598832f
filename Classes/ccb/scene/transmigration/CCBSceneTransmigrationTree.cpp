#include "ccb/scene/transmigration/CCBSceneTransmigrationTree.h"

#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsMonsterStatus.h"
#include "common/CCLocalizedString.h"
#include "data/KvSaveDataManager.h"
#include "data/TransmigrationTreeList.h"
#include "engine/engine.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace {

constexpr int kTransmigrationTreeCaptionIcon = 42;
constexpr float kContentMargin = 80.f;

void play(CCNode* node, const char* timeline)
{
    auto* manager = node ? dynamic_cast<CCBAnimationManager*>(node->getUserObject()) : nullptr;
    if (manager) {
        manager->runAnimationsForSequenceNamed(timeline);
    }
}

float viewHeightFor(float frameHeight)
{
    if (frameHeight == 480.f) {
        return 355.f;
    }
    return frameHeight == 512.f ? 387.f : 443.f;
}

} // namespace

CCBSceneTransmigrationTree::~CCBSceneTransmigrationTree() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBSceneTransmigrationTree::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("_ccbScrollBar", _ccbScrollBar),
        boundMember("_ccbStatusWindow", _ccbStatusWindow),
        boundMember("_ccbScenePartsPopMonsterStatus", _ccbScenePartsPopMonsterStatus),
    };
}

bool CCBSceneTransmigrationTree::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    if (CCBSceneButtonList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneTransmigrationTree::onEnter()
{
    CCBSceneButtonList::onEnter();
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    runTimeline("SceneIn");
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_32_0", ""));
        _ccbCaption->setCaptionIcon(kTransmigrationTreeCaptionIcon);
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneTransmigrationTree::pressedBack), nullptr, nullptr);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->setBackButtonEnabled(false);
        _ccbCaption->sceneIn();
    }
    treeList = _ccbScrollView ? dynamic_cast<CCBScenePartsListTransmigrationTree*>(_ccbScrollView->getContainer())
                              : nullptr;
    if (treeList) {
        treeList->setDelegate(this);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(this);
    }
    setListTouchEnabled(false);
    TransmigrationTreeList::load(m_baseInventoryId, m_baseSerialId);
    if (_ccbStatusWindow) {
        _ccbStatusWindow->setVisible(false);
    }
    if (_ccbScenePartsPopMonsterStatus) {
        _ccbScenePartsPopMonsterStatus->setDelegate(this);
        _ccbScenePartsPopMonsterStatus->setEnabled(false);
    }
    touchOn = true;
}

void CCBSceneTransmigrationTree::onExit()
{
    if (treeList) {
        treeList->setDelegate(nullptr);
    }
    if (_ccbScrollView) {
        _ccbScrollView->setDelegate(nullptr);
    }
    CCBSceneButtonList::onExit();
}

void CCBSceneTransmigrationTree::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneButtonList::completedAnimationSequenceNamed(name);
    if (name && std::string(name) == "SceneIdle" && !scrollBarOn) {
        firstDisplay();
    }
}

void CCBSceneTransmigrationTree::firstDisplay()
{
    if (treeList) {
        treeList->reloadContainer();
    }
    if (_ccbScrollBar && _ccbScrollView) {
        _ccbScrollBar->init(_ccbScrollView);
    }
    scrollBarOn = true;
    if (_ccbScrollView) {
        CCSize view = _ccbScrollView->getViewSize();
        view.height = viewHeightFor(CCDirector::sharedDirector()->getWinSize().height);
        _ccbScrollView->setViewSize(view);
        const float height = treeList ? treeList->getContentSize().height : 0.f;
        _ccbScrollView->setContentSize(CCSize(_ccbScrollView->getContentSize().width, height + kContentMargin));
    }
    if (treeList) {
        treeList->callMenuSceneIn(0);
    }
    touchOn = true;
    setListTouchEnabled(true);
    setKeypadEnabled(true);
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
}

void CCBSceneTransmigrationTree::scrollViewDidScroll(CCScrollView* view)
{
    if (scrollBarOn && _ccbScrollBar) {
        _ccbScrollBar->scrollViewDidScroll(view);
    }
}

void CCBSceneTransmigrationTree::eventLongTimeTouch(CCObject* object)
{
    auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(object);
    if (!touchOn || !icon || !_ccbScenePartsPopMonsterStatus) {
        return;
    }
    const int monsterId =
        icon->getInventoryId() == -1
            ? icon->getMonsterID()
            : KvSaveDataManager::sharedSaveDataManager()->getSerialIdFromInventoryId(icon->getInventoryId());
    touchOn = false;
    _ccbScenePartsPopMonsterStatus->setParameterFromSerialId(monsterId);
    _ccbScenePartsPopMonsterStatus->setEnabled(true);
    _ccbScenePartsPopMonsterStatus->setVisible(true);
    playSE("se_00001");
    play(_ccbScenePartsPopMonsterStatus, "ScenePopIn");
    setAllTouchEnabled(false);
}

void CCBSceneTransmigrationTree::pressedItemButtonBottom(CCObject*, CCControlEvent)
{
    playSE("se_00003");
    if (_ccbScenePartsPopMonsterStatus) {
        _ccbScenePartsPopMonsterStatus->setEnabled(false);
        play(_ccbScenePartsPopMonsterStatus, "ScenePopOut");
    }
    setAllTouchEnabled(true);
}

void CCBSceneTransmigrationTree::pressedBack(CCObject*)
{
    CCDirector::sharedDirector()->popScene();
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    playSE("se_00003");
}

void CCBSceneTransmigrationTree::keyBackClicked()
{
    if (_ccbScenePartsPopMonsterStatus && _ccbScenePartsPopMonsterStatus->isEnabled()) {
        pressedItemButtonBottom(nullptr, CCControlEventTouchUpInside);
    } else {
        pressedBack(nullptr);
    }
}

void CCBSceneTransmigrationTree::setListTouchEnabled(bool enabled)
{
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
        _ccbScrollView->setTouchPriority(1);
    }
    if (treeList) {
        treeList->setButtonsTouchEnabled(enabled);
    }
    setScrollViewTouchEnabled(enabled);
}

void CCBSceneTransmigrationTree::setScrollViewTouchEnabled(bool enabled)
{
    if (_ccbScrollView) {
        _ccbScrollView->setTouchEnabled(enabled);
    }
}

void CCBSceneTransmigrationTree::setAllTouchEnabled(bool enabled)
{
    setListTouchEnabled(enabled);
    if (_ccbCaption) {
        _ccbCaption->setEnabled(enabled);
    }
    touchOn = enabled;
}

