#include "ccb/scene/pvp/PvpRivalListScene.h"

#include "ccb/dialog/DialogSlot.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/PvpRivalListView.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/PopStatusPart.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenuItem.h"

using namespace engine;

namespace {

std::vector<PopMemberSlot> listSlots(CCBScenePartsListScrollView*& view, CCLabelBMFont*& count,
                                     CCBScrollbarObj*& bar, CCBScenePartsCaption*& caption, CCNode*& root,
                                     CCMenuItem*& reload)
{
    return {popMember("m_ccbScrollView", view), popMember("_ccbLabelHaveCnt", count),
            popMember("m_ccbScrollBar", bar),   popMember("_ccbCaption", caption),
            popMember("_friendRoot", root),     popMember("_ccbReloadButton", reload)};
}

} // namespace

PvpRivalListScene::~PvpRivalListScene()
{
    CC_SAFE_RELEASE(m_nextSceneParameter);
    releaseMemberSlots(
        listSlots(m_ccbScrollView, _ccbLabelHaveCnt, m_ccbScrollBar, _ccbCaption, _friendRoot, _ccbReloadButton));
}

int PvpRivalListScene::bindListMember(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (pTarget != this) {
        return -1;
    }
    return bindMemberSlot(
        listSlots(m_ccbScrollView, _ccbLabelHaveCnt, m_ccbScrollBar, _ccbCaption, _friendRoot, _ccbReloadButton),
        pMemberVariableName, pNode);
}

CCBScenePartsListPvpFriendList* PvpRivalListScene::getList() const { return pvprivallist::listOf(m_ccbScrollView); }

CCNode* PvpRivalListScene::getScrollViewContainer() { return getList(); }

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

void PvpRivalListScene::runTimeline(const char* name)
{
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed(name);
    }
}

void PvpRivalListScene::saveScrollState() { pvprivallist::saveScroll(m_ccbScrollView); }
