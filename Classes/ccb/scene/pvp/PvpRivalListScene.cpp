#include "ccb/scene/pvp/PvpRivalListScene.h"

#include "ccb/dialog/DialogSlot.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/PvpRivalListView.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenuItem.h"

using namespace engine;

PvpRivalListScene::~PvpRivalListScene()
{
    CC_SAFE_RELEASE(m_nextSceneParameter);
    releaseMemberSlots(listSlots());
}

std::vector<PopMemberSlot> PvpRivalListScene::listSlots()
{
    return {popMember("m_ccbScrollView", m_ccbScrollView), popMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
            popMember("m_ccbScrollBar", m_ccbScrollBar),   popMember("_ccbCaption", _ccbCaption),
            popMember("_friendRoot", _friendRoot),         popMember("_ccbReloadButton", _ccbReloadButton)};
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
