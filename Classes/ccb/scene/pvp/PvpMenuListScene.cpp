#include "ccb/scene/pvp/PvpMenuListScene.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCArray.h"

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

void PvpMenuListScene::completedAnimationSequenceNamed(const char* name)
{
    if (menuTimelineEnded(name) == SceneTimeline::kOut) {
        openNextScene();
    }
}

void PvpMenuListScene::openNextScene()
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, nullptr);
}

void PvpMenuListScene::enterMenu()
{
    CCBSceneLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
}

void PvpMenuListScene::setUpCaption(const char* textKey, int icon, SEL_MenuHandler back)
{
    if (!_ccbCaption) {
        return;
    }
    _ccbCaption->setCaptionText(CCLocalizedString(textKey, ""));
    _ccbCaption->setVisibleSortAndReset(false);
    _ccbCaption->setCallbackFunc(this, back, nullptr, nullptr);
    _ccbCaption->setCaptionIcon(icon);
}

void PvpMenuListScene::watchFooter(const char* marquee, int animation)
{
    if (!_ccbFooter) {
        return;
    }
    _ccbFooter->registerObserver(this, callfuncO_selector(PvpMenuListScene::pressedFooterMenu));
    if (marquee) {
        _ccbFooter->setMarqueeText(marquee);
    }
    _ccbFooter->setAnimation(animation);
}

void PvpMenuListScene::setListViewHeight()
{
    if (_ccbScrollView) {
        CCSize view = _ccbScrollView->getViewSize();
        view.height = pvpmenu::kViewHeight;
        _ccbScrollView->setViewSize(view);
    }
}

CCNode* PvpMenuListScene::pressedRow(CCObject* sender) const
{
    auto* button = dynamic_cast<CCNode*>(sender);
    if (m_busy || !button || !_ccbScrollView || _ccbScrollView->isDragging() || _ccbScrollView->isTouchMoved()) {
        return nullptr;
    }
    return button;
}

void PvpMenuListScene::layOutList(float contentHeight, CCPoint* savedOffset, bool* saved)
{
    pvpmenu::layOut(_ccbScrollView, m_ccbScrollBar, this, contentHeight);
    m_scrollBarReady = true;
    if (savedOffset && saved && *saved) {
        _ccbScrollView->setContentOffset(*savedOffset);
        *saved = false;
    }
}

void PvpMenuListScene::saveOffset(CCPoint& offset, bool& saved) const
{
    offset = _ccbScrollView->getContentOffset();
    saved = true;
}

CCBObjButtonXL* PvpMenuListScene::getMenuButton(int tag) const
{
    CCNode* content = _ccbScrollView ? _ccbScrollView->getContainer() : nullptr;
    CCArray* children = content ? content->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* row = dynamic_cast<CCBObjButtonXL*>(static_cast<CCNode*>(children->objectAtIndex(i)));
        if (row && row->getTag() == tag) {
            return row;
        }
    }
    return nullptr;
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

int PvpMenuListScene::firstPvpState()
{
    SavePlayerData player;
    return KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player) ? player.first_pvp : 0;
}

void PvpMenuListScene::sendPvpInfo(int state, SEL_CallFuncND completion)
{
    picojson::object body;
    body["first_pvp"] = picojson::value(static_cast<double>(state));
    httpRequest("pvp/load/getPvpInfo", &body, this, completion);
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
        enableBackAfterPvpClosed();
        return false;
    }
    return true;
}

void PvpMenuListScene::enableBackAfterPvpClosed()
{
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(true);
    }
}

void PvpMenuListScene::requestPartyList(const KvHttpResponseData& pvpInfo, SEL_CallFuncND completion)
{
    PvpSetupManager* pvp = pvpmenu::storePvpInfo(pvpInfo);
    picojson::object body;
    pvp->createPvpPartyRequestObject(body);
    httpRequest("pvp/party/get_party_list", &body, this, completion);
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
    if (!rowLeavesBackKey()) {
        setKeypadEnabled(false);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    m_nextScene = file;
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneOut");
}

std::string PvpMenuListScene::footerFile(CCObject* target)
{
    const char* file = reinterpret_cast<const char*>(target);
    return file ? file : "";
}

bool PvpMenuListScene::takeFooterScene(CCObject* target)
{
    if (m_busy) {
        return false;
    }
    m_busy = true;
    m_nextScene = footerFile(target);
    setKeypadEnabled(false);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    return true;
}

void PvpMenuListScene::leaveByFooter(CCObject* target)
{
    if (!takeFooterScene(target)) {
        return;
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(sceneOutTimeline(m_nextScene));
}

void PvpMenuListScene::leave(const std::string& file)
{
    leaveSceneOnce(m_leaving, m_nextScene, file, _ccbCaption);
}

bool PvpMenuListScene::leaveOnErrorDialog(const std::string& name, bool footerOnEither)
{
    if (name != "http_errdig_ok" && name != "http_pvp_errdig_ok") {
        return false;
    }
    setTouchEnabled(true);
    if ((footerOnEither || name == "http_pvp_errdig_ok") && _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
    closeConnectionErrorDialog();
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMyPage.ccbi", "SceneIn", nullptr);
    return true;
}
