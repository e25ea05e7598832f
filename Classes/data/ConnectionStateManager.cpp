#include "data/ConnectionStateManager.h"

#include <picojson.h>

#include "common/KvCommon.h"
#include "data/GameWebSocket.h"
#include "data/JsonUtil.h"
#include "data/KvHttpClient.h"

namespace {

// The millisecond count of KvCommon::getTimeMilliSeconds wraps at 2^32.
const double kClockWrap = 4294967296.0;

int secondsMember(const picojson::object& object, const char* key)
{
    auto it = object.find(key);
    return it == object.end() ? 0 : JsonUtil::toInt(it->second);
}

} // namespace

ConnectionStateManager* ConnectionStateManager::getinstance()
{
    static ConnectionStateManager* instance = [] {
        auto* m = new ConnectionStateManager();  // lives for the process
        m->init();
        m->reset();
        return m;
    }();
    return instance;
}

float ConnectionStateManager::elapsedSince(float clockMillis)
{
    double elapsed = static_cast<double>(KvCommon::getTimeMilliSeconds()) - clockMillis;
    return static_cast<float>(elapsed < 0 ? elapsed + kClockWrap : elapsed);
}

void ConnectionStateManager::reset()
{
    m_showErrorDiaFlg = false;
    m_socketConnStat = kSocketNone;
    m_isSetPingSetting = false;
    m_pingTimeout = 10;
    m_pingIntervalTime = 10;
    m_pingPassedTime = KvCommon::getTimeMilliSeconds();
    m_pingStart = false;
    m_checkPingTimeOut = false;
    m_nodeErrCode = 0;
    m_nodeErrReasonCode = -1;
    m_battleStatus = kBattleNone;
    m_otherActionWaitStart = false;
    m_otherActionTimeout = 120000;
    m_otherActionPassedTime = 0;
}

void ConnectionStateManager::socketStatOpen()
{
    reset();
    m_socketConnStat = kSocketOpen;
    m_battleStatus = kBattleRealTime;
}

void ConnectionStateManager::socketStatClose()
{
    m_pingStart = false;
    m_socketConnStat = kSocketClosed;
}

bool ConnectionStateManager::isPhpRequesting()
{
    return KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1;
}

void ConnectionStateManager::setErrorDiaWithCode(int code)
{
    if (m_showErrorDiaFlg) {
        return;
    }
    m_nodeErrCode = code;
    m_socketConnStat = kSocketClosed;
}

void ConnectionStateManager::setReasonDiaWithCode(int code)
{
    if (m_showErrorDiaFlg) {
        return;
    }
    m_nodeErrReasonCode = code;
    m_socketConnStat = kSocketClosed;
}

void ConnectionStateManager::setPingParameter(const char* bytes, size_t len)
{
    if (m_pingStart) {
        return;
    }
    picojson::object object;
    if (!GameWebSocket::sharedManager()->getObject(object, bytes, len)) {
        return;
    }
    int timeout = secondsMember(object, "pingtimeout");
    int interval = secondsMember(object, "pingintervaltime");
    if (timeout != 0 && interval != 0) {
        m_pingTimeout = timeout;
        m_pingIntervalTime = interval;
        m_pingStart = true;
    }
}

void ConnectionStateManager::pingNode()
{
    if (m_battleStatus != kBattleRealTime || !m_pingStart) {
        return;
    }
    m_checkPingTimeOut = true;
    picojson::object ping;
    ping["uri"] = picojson::value("pingstat");
    m_pingPassedTime = KvCommon::getTimeMilliSeconds();
    GameWebSocket::sharedManager()->connectSendWithObj(ping, "pingstat");
}

void ConnectionStateManager::pingTimer(float)
{
    pingNode();
}

void ConnectionStateManager::ReceivePingNode()
{
    if (m_battleStatus != kBattleRealTime || !m_pingStart) {
        return;
    }
    m_checkPingTimeOut = false;
    // In no scene: the scheduler fires timers of running nodes only.
    setRunningStandalone(true);
    scheduleOnce(schedule_selector(ConnectionStateManager::pingTimer), static_cast<float>(m_pingIntervalTime));
}

void ConnectionStateManager::cancelRequests()
{
    KvHttpClient::sharedKvHttpClient()->clearAllRequestQueue();
}

bool ConnectionStateManager::pingTimeoutControl()
{
    if (m_showErrorDiaFlg || !m_checkPingTimeOut ||
        elapsedSince(m_pingPassedTime) <= static_cast<float>(m_pingTimeout) * 1000.f) {
        return false;
    }
    m_pingStart = false;
    m_checkPingTimeOut = false;
    cancelRequests();
    return true;
}

bool ConnectionStateManager::socketCloseWithErr()
{
    if (m_showErrorDiaFlg || m_battleStatus != kBattleRealTime || m_socketConnStat != kSocketClosed) {
        return false;
    }
    m_pingStart = false;
    cancelRequests();
    return true;
}

bool ConnectionStateManager::otherActionWaitControl()
{
    if (m_showErrorDiaFlg || m_battleStatus != kBattleRealTime || !m_otherActionWaitStart ||
        elapsedSince(m_otherActionPassedTime) <= m_otherActionTimeout) {
        return false;
    }
    m_nodeErrCode = kErrorOtherActionTimeout;
    m_otherActionWaitStart = false;
    cancelRequests();
    return true;
}

bool ConnectionStateManager::socketCloseWithReason()
{
    if (m_showErrorDiaFlg || m_battleStatus != kBattleRealTime || m_nodeErrReasonCode == -1) {
        return false;
    }
    KvHttpClient::sharedKvHttpClient()->removeAllRequestQueue();
    return true;
}

void ConnectionStateManager::stopSchedule()
{
    unscheduleAllSelectors();
    setRunningStandalone(false);
}

void ConnectionStateManager::finishSocketProcess()
{
    GameWebSocket* socket = GameWebSocket::sharedManager();
    socket->connectClose();
    socket->setDelegate(nullptr);
    reset();
    stopSchedule();
    m_battleStatus = kBattleFinished;
}
