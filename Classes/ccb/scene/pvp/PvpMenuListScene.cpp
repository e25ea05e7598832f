#include "ccb/scene/pvp/PvpMenuListScene.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "data/KvHttpResponseData.h"

using namespace engine;

PvpMenuListScene::~PvpMenuListScene()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers PvpMenuListScene::boundMembers()
{
    return {
        boundMember("_friendList", _friendList),
        boundMember("_mailList", _mailList),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool PvpMenuListScene::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void PvpMenuListScene::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void PvpMenuListScene::scrollViewDidScroll(CCScrollView* view)
{
    if (m_scrollBarReady && m_ccbScrollBar) {
        m_ccbScrollBar->scrollViewDidScroll(view);
    }
}

void PvpMenuListScene::setFooterUsable(bool usable)
{
    if (!_ccbFooter) {
        return;
    }
    _ccbFooter->setMenuItemEnabled(usable);
    _ccbFooter->setEnabledFooterAll(usable);
    _ccbFooter->setEnabledFriend(true);
}

bool PvpMenuListScene::acceptPvpInfo(KvHttpResponseData& reply)
{
    if (checkResponsePvpError(&reply)) {
        return false;
    }
    updateServerData(&reply);
    if (pvpmenu::openPvpClosedDialog(this, reply)) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(true);
        }
        return false;
    }
    return true;
}

bool PvpMenuListScene::acceptPartyList(KvHttpResponseData& reply)
{
    if (checkResponsePvpError(&reply)) {
        return false;
    }
    updateServerData(&reply);
    if (PvpSetupManager* pvp = PvpSetupManager::getInstance()) {
        pvp->setPlayerTeamArrayData(reply);
        pvp->setUserInfoData(reply);
    }
    return true;
}

void PvpMenuListScene::changeScene(const std::string& file)
{
    if (m_busy) {
        return;
    }
    m_busy = true;
    playSE("se_00001");
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_nextScene = file;
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneOut");
}

bool PvpMenuListScene::takeFooterScene(CCObject* target)
{
    const char* file = reinterpret_cast<const char*>(target);
    if (m_busy) {
        return false;
    }
    m_busy = true;
    m_nextScene = file ? file : "";
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    return true;
}
