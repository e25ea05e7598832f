#include "ccb/scene/pvp/PvpRealTimeSceneBase.h"

#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/PvpChannelWatch.h"
#include "ccb/scene/pvp/PvpMenuList.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/ConnectionStateManager.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "platform/android/Achievement.h"

using namespace engine;

namespace {

constexpr int kPvpRealTimeSceneBaseCaptionIcon = 77;
const char* const kTrialMenuFile = "pvp/CCBScenePvpTrialMenu.ccbi";

} // namespace

PvpRealTimeSceneBase::~PvpRealTimeSceneBase()
{
    if (_ccbScrollView && _ccbScrollView->getDelegate() == this) {
        _ccbScrollView->setDelegate(nullptr);
    }
    for (DialogObj* slot : {m_errorDialog, m_codeInputDialog, m_codeDialog}) {
        CC_SAFE_RELEASE(slot);
    }
    releaseBoundMembers(boundMembers());
}

BoundMembers PvpRealTimeSceneBase::boundMembers()
{
    return {
        boundMember("_friendList", _friendList),
        boundMember("_mailList", _mailList),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbScrollView", _ccbScrollView),
        boundMember("m_ccbScrollBar", m_ccbScrollBar),
    };
}

bool PvpRealTimeSceneBase::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                     CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

// ---- Entry and exit ----

void PvpRealTimeSceneBase::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.0f);
    setKeypadEnabled(false);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(PvpRealTimeSceneBase::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_FRIEND_BATTLE");
        _ccbFooter->setAnimation(CCBScenePartsFooter::kPvp);
    }
    if (_ccbCaption) {
        if (m_captionKey) {
            _ccbCaption->setCaptionText(CCLocalizedString(m_captionKey, ""));
        }
        _ccbCaption->setCaptionIcon(kPvpRealTimeSceneBaseCaptionIcon);
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCallbackFunc(this, menu_selector(PvpRealTimeSceneBase::pressedBack), nullptr, nullptr);
    }
    m_screenState = 1;
    if (_ccbScrollView) {
        const float height = CCDirector::sharedDirector()->getWinSize().height;
        CCSize view = _ccbScrollView->getViewSize();
        view.height = height == 480.f ? pvpmenu::kViewHeight : height == 512.f ? 320.f : view.height;
        _ccbScrollView->setViewSize(view);
    }
    enterContent();
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    raiseChromeAbove(_ccbScrollView, _ccbCaption);
    scheduleUpdate();
    setKeypadEnabled(true);
    Achievement::sendAchievementSkill();
    Achievement::sendAchievement();
    if (!m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
        m_touchHandler = true;
    }
}

void PvpRealTimeSceneBase::leaveDelegate()
{
    GameWebSocket* socket = GameWebSocket::sharedManager();
    if (socket->getDelegate() == this) {
        socket->setDelegate(nullptr);
    }
}

void PvpRealTimeSceneBase::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    leaveDelegate();
    if (m_touchHandler) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchHandler = false;
    }
    CCBSceneLayer::onExit();
}

void PvpRealTimeSceneBase::cleanup()
{
    leaveDelegate();
    CCBSceneLayer::cleanup();
}

// ---- Touch, footer and leaving ----

bool PvpRealTimeSceneBase::ccTouchBegan(CCTouch*, CCEvent*)
{
    m_touching = true;
    return true;
}

void PvpRealTimeSceneBase::ccTouchMoved(CCTouch*, CCEvent*)
{
    m_touching = true;
}

void PvpRealTimeSceneBase::ccTouchEnded(CCTouch*, CCEvent*)
{
    m_touching = false;
}

void PvpRealTimeSceneBase::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

void PvpRealTimeSceneBase::setFooterEnable()
{
    pvpchannel::setFooterEnable(_ccbFooter);
}

void PvpRealTimeSceneBase::setFooterDisable()
{
    pvpchannel::setFooterDisable(_ccbFooter);
}

void PvpRealTimeSceneBase::changeScene(const char* file)
{
    if (m_busy) {
        return;
    }
    m_busy = true;
    setKeypadEnabled(false);
    m_nextScene = file ? file : "";
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    runSceneOut(m_nextScene, _ccbCaption);
}

void PvpRealTimeSceneBase::leaveFor(const std::string& next)
{
    m_nextScene = next;
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline("SceneOut");
}

void PvpRealTimeSceneBase::completedAnimationSequenceNamed(const char* name)
{
    if (menuTimelineEnded(name) == SceneTimeline::kOut) {
        openNextScene();
    }
}

void PvpRealTimeSceneBase::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    changeScene(reinterpret_cast<const char*>(target));
    ConnectionStateManager::getinstance()->finishSocketProcess();
}

void PvpRealTimeSceneBase::pressedBack(CCObject*)
{
    playSE("se_00003");
    if (m_touching) {
        return;
    }
    if (backToDialog()) {
    } else if (m_screenState == 2) {
        setButtonsEnable(true);
        setTouchEnabled(true);
        m_busy = false;
        changeScene(m_backFromDialog);
        setFooterEnable();
    } else if (m_screenState == 1) {
        changeScene(kTrialMenuFile);
    }
    ConnectionStateManager::getinstance()->finishSocketProcess();
}

void PvpRealTimeSceneBase::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    pressedBack(nullptr);
}

// ---- Dialogs ----

bool PvpRealTimeSceneBase::holdsDialogButtons() const
{
    return m_touching || (_ccbCaption && _ccbCaption->isBackButtonHighLighted());
}

bool PvpRealTimeSceneBase::connectionButton(const std::string& name)
{
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (name == "http_conn_wait_cancel") {
        playSE("se_00001");
        setBackButton(true);
        connection->finishSocketProcess();
        closeConnectionDialogWithBtn();
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        setTouchEnabled(true);
        setButtonsEnable(true);
        closeConnectionErrorDialog();
        connection->finishSocketProcess();
    } else if (name == "key_error_ok") {
        playSE("se_00001");
        setButtonsEnable(true);
        setTouchEnabled(true);
        m_busy = false;
    } else if (name == "pvp_conn_err_ok" || name == "http_pvp_errdig_ok") {
        playSE("se_00001");
    } else {
        return false;
    }
    changeScene(m_menuFile);
    return true;
}

void PvpRealTimeSceneBase::endSessionForError()
{
    KvHttpClient::sharedKvHttpClient()->clearAllRequestQueue();
    ConnectionStateManager::getinstance()->finishSocketProcess();
    ConnectionStateManager::getinstance()->setShowErrorDiaFlg(true);
    closePvpConnectionDialog();
}

void PvpRealTimeSceneBase::setBackButton(bool on)
{
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(on);
    }
}

// ---- The channel ----

void PvpRealTimeSceneBase::onOpen()
{
    ConnectionStateManager::getinstance()->setPingPassedTime(KvCommon::getTimeMilliSeconds());
}

std::string PvpRealTimeSceneBase::readMessage(const GameWebSocket::Data& data, picojson::object& message)
{
    GameWebSocket* socket = GameWebSocket::sharedManager();
    socket->getObject(message, data.bytes, data.len);
    return socket->getURI(data.bytes, data.len);
}

bool PvpRealTimeSceneBase::send(picojson::object body) { return PvpRealTimeMessage::send(std::move(body)); }

bool PvpRealTimeSceneBase::codeReplyUsable(KvHttpResponseData& reply)
{
    setBackButton(true);
    if (JsonRead::num(JsonRead::asObject(reply.getRoot()), "maintenance_flag") == 1) {
        openPvpMaintenanceDialog("");
        setTouchEnabled(true);
        return false;
    }
    if (checkResponsePvpError(&reply)) {
        return false;
    }
    updateServerData(&reply);
    return true;
}

void PvpRealTimeSceneBase::openChannelWith(const picojson::object& body)
{
    if (!reconnectSock(m_channelAddress)) {
        return;
    }
    ConnectionStateManager::getinstance()->setcheckPingTimeOut(true);
    setBackButton(false);
    openConnectionDialogWithBtn(m_menuFile);
    send(body);
}

void PvpRealTimeSceneBase::pingWithMatch(const picojson::object& message)
{
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (!connection->getPingStart()) {
        const std::string bytes = picojson::value(message).serialize();
        connection->setPingParameter(bytes.data(), bytes.size());
        connection->pingNode();
    }
}

void PvpRealTimeSceneBase::requestRivalInfo(int rivalUserId, SEL_CallFuncND completion)
{
    picojson::object body;
    body["battle_code"] = picojson::value(static_cast<double>(PvpRealTimeMessage::battleCodeValue(m_battleCode)));
    body["viewer_id"] = picojson::value(static_cast<double>(rivalUserId));
    httpRequest("pvp/load/getuserinfo", &body, this, completion);
}
