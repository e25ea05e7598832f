#include "ccb/scene/pvp/PvpRivalListScene.h"

#include "ccb/dialog/DialogSlot.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/PvpRivalListView.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "data/MessageManager.h"
#include "engine/base/CCClock.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenuItem.h"

using namespace engine;

namespace {

constexpr int kCaptionZ = 254;
constexpr int kHeaderZ = 255;
constexpr long long kReloadWait = 9;

long long now() { return static_cast<long long>(Clock::wallSeconds()); }

} // namespace

PvpRivalListScene::~PvpRivalListScene()
{
    CC_SAFE_RELEASE(m_nextSceneParameter);
    releaseBoundMembers(listSlots());
}

BoundMembers PvpRivalListScene::listSlots()
{
    return {boundMember("m_ccbScrollView", m_ccbScrollView), boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
            boundMember("m_ccbScrollBar", m_ccbScrollBar),   boundMember("_ccbCaption", _ccbCaption),
            boundMember("_friendRoot", _friendRoot),         boundMember("_ccbReloadButton", _ccbReloadButton)};
}

bool PvpRivalListScene::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneButtonList::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, listSlots());
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    MessageManager messages;
    return setLabel2NodeFromMessageLabel_("_text_FriendNum", "MESSAGE_FRIENDNUM", &messages, pTarget,
                                          pMemberVariableName, pNode);
}

CCBScenePartsListPvpFriendList* PvpRivalListScene::getList() const { return pvprivallist::listOf(m_ccbScrollView); }

CCNode* PvpRivalListScene::getScrollViewContainer() { return getList(); }

SEL_CCControlHandler PvpRivalListScene::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", PvpRivalListScene::pressedBack);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMonster:", PvpRivalListScene::pressedButtonMonster);
    return CCBSceneButtonList::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

SEL_MenuHandler PvpRivalListScene::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCMENUITEM_GLUE(this, "pressedReload:", PvpRivalListScene::pressedReload);
    return CCBSceneButtonList::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

// ---- Entry and exit ----

void PvpRivalListScene::enterRivalList()
{
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(PvpRivalListScene::pressedFooterMenu));
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
    }
    if (_ccbCaption && _ccbCaption->getParent() == this) {
        reorderChild(_ccbCaption, kCaptionZ);
    }
    if (_ccbHeader && _ccbHeader->getParent() == this) {
        reorderChild(_ccbHeader, kHeaderZ);
    }
    if (CCBScenePartsListPvpFriendList* list = getList()) {
        list->setDelegate(this);
    }
    m_nextTimelineName = "SceneIn";
}

void PvpRivalListScene::leaveRivalList()
{
    if (CCBScenePartsListPvpFriendList* list = getList()) {
        list->setDelegate(nullptr);
    }
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
}

// ---- The rows and the reload ----

void PvpRivalListScene::showRivalRows()
{
    if (CCBScenePartsListPvpFriendList* list = getList()) {
        list->reloadContainer();
    }
    if (m_ccbScrollBar && m_ccbScrollView) {
        m_ccbScrollBar->init(m_ccbScrollView);
        m_scrollBarReady = true;
    }
}

void PvpRivalListScene::enableReloadWhenDue(long long& lastReload)
{
    const bool due = now() - lastReload > kReloadWait;
    if (_ccbReloadButton) {
        _ccbReloadButton->setVisible(true);
        if (due) {
            _ccbReloadButton->setEnabled(true);
        }
    }
    if (due) {
        lastReload = now();
    }
}

bool PvpRivalListScene::beginReload()
{
    CCBScenePartsListPvpFriendList* list = getList();
    if ((list && list->isRivalButtonTouching()) || m_leaving) {
        return false;
    }
    if (_ccbReloadButton) {
        _ccbReloadButton->setEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(false);
        _ccbCaption->setTouchEnabled(false);
    }
    setListTouchEnabled(false);
    return true;
}

// ---- Touch and the status views ----

void PvpRivalListScene::setRivalListTouch(bool enabled, bool footer)
{
    CCBSceneButtonList::setTouchEnabled(enabled);
    m_touchOn = enabled;
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(footer);
    }
    setListTouchEnabled(enabled);
}

void PvpRivalListScene::thumbnailLongTapEvent(CCObject* sender, CCTouch* touch)
{
    if (!m_listTouchOn || (touch && isTouchSortButton(touch)) || (m_ccbScrollView && m_ccbScrollView->getMoveFlag())) {
        return;
    }
    CCDictionary* leader = pvprivallist::touchedLeader(m_ccbScrollView, sender);
    // The option-match rows carry no leader record: no status view then.
    if (!leader) {
        return;
    }
    CC_SAFE_RELEASE(m_nextSceneParameter);
    m_nextSceneParameter =
        CCBSceneStatus::createParameterFromMonsterData(friendrows::leaderRecord(leader), m_file, "SceneIdle");
    CC_SAFE_RETAIN(m_nextSceneParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    m_nextTimelineName = "SceneIn";
    setKeypadEnabled(false);
    setListTouchEnabled(false);
    runTimeline("SceneToStatus");
    playSE("se_00001");
}

void PvpRivalListScene::pressedButtonMonster(CCObject*, CCControlEvent)
{
    CC_SAFE_RELEASE(m_nextSceneParameter);
    m_nextSceneParameter = CCBSceneStatus::createParameterFromFriendId(m_rivalUserId, m_file, "SceneIdle");
    CC_SAFE_RETAIN(m_nextSceneParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    playSE("se_00001");
    setListTouchEnabled(false);
    runTimeline("SceneToStatus");
}

void PvpRivalListScene::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void PvpRivalListScene::setListTouchEnabled(bool enabled)
{
    pvprivallist::setTouch(m_ccbScrollView, enabled);
    m_listTouchOn = enabled;
}

void PvpRivalListScene::closeDialog(DialogObj* dialog) { dialog_slot::closeDialog(dialog); }

void PvpRivalListScene::showReloadButton(bool shown, bool enabled)
{
    if (_ccbReloadButton) {
        _ccbReloadButton->setVisible(shown);
        _ccbReloadButton->setEnabled(enabled);
    }
}

void PvpRivalListScene::saveScrollState() { pvprivallist::saveScroll(m_ccbScrollView); }

bool PvpRivalListScene::sharedTimelineEnded(const std::string& timeline)
{
    if (timeline == "SceneIn" || timeline == "SceneInQuest") {
        if (_ccbCaption && _ccbCaption->isVisible()) {
            setTouchEnabled(true);
        }
        if (m_ready) {
            setKeypadEnabled(true);
            setTouchEnabled(true);
        }
        return true;
    }
    if (timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), m_nextTimelineName.c_str(),
                                                            m_nextSceneParameter);
        return true;
    }
    return false;
}
