#pragma once
// The state of one real-time PvP session: the socket channel and the HTTP requests watched
// together. It pings the socket ("pingstat"), times the other player's action, and keeps the
// error and reason codes the scene turns into its error dialog (501 connection failure, 502
// the other player did not act in time, or a server code). While that dialog shows, no new
// error is recorded and the watchdogs stay quiet. The scenes poll it every frame. Main thread.

#include <cstddef>

#include "engine/core/CCNode.h"

class ConnectionStateManager : public engine::CCNode {
public:
    enum SocketConnStat { kSocketNone = 0, kSocketOpen = 1, kSocketRequesting = 2, kSocketClosed = 3 };
    enum BattleStatus { kBattleNone = 0, kBattleRealTime = 1, kBattleFinished = 2 };
    static const int kErrorConnection = 501;
    static const int kErrorOtherActionTimeout = 502;

    static ConnectionStateManager* getinstance();

    virtual int getSocketProcessStat() const { return m_socketProcessStat; }
    virtual void setSocketProcessStat(int v) { m_socketProcessStat = v; }
    virtual bool getShowErrorDiaFlg() const { return m_showErrorDiaFlg; }
    virtual void setShowErrorDiaFlg(bool v) { m_showErrorDiaFlg = v; }
    virtual int getSocketConnStat() const { return m_socketConnStat; }
    virtual void setSocketConnStat(int v) { m_socketConnStat = v; }
    virtual bool getIsSetPingSetting() const { return m_isSetPingSetting; }
    virtual void setIsSetPingSetting(bool v) { m_isSetPingSetting = v; }
    virtual int getPingTimeout() const { return m_pingTimeout; }
    virtual void setPingTimeout(int v) { m_pingTimeout = v; }
    virtual int getPingIntervalTime() const { return m_pingIntervalTime; }
    virtual void setPingIntervalTime(int v) { m_pingIntervalTime = v; }
    virtual float getPingPassedTime() const { return m_pingPassedTime; }
    virtual void setPingPassedTime(float v) { m_pingPassedTime = v; }
    virtual bool getPingStart() const { return m_pingStart; }
    virtual void setPingStart(bool v) { m_pingStart = v; }
    virtual bool getcheckPingTimeOut() const { return m_checkPingTimeOut; }
    virtual void setcheckPingTimeOut(bool v) { m_checkPingTimeOut = v; }
    virtual int getNodeErrCode() const { return m_nodeErrCode; }
    virtual void setNodeErrCode(int v) { m_nodeErrCode = v; }
    virtual int getNodeErrReasonCode() const { return m_nodeErrReasonCode; }
    virtual void setNodeErrReasonCode(int v) { m_nodeErrReasonCode = v; }
    virtual int getBattleStatus() const { return m_battleStatus; }
    virtual void setBattleStatus(int v) { m_battleStatus = v; }
    virtual bool getOtherActionWaitStart() const { return m_otherActionWaitStart; }
    virtual void setOtherActionWaitStart(bool v) { m_otherActionWaitStart = v; }
    virtual float getOtherActionTimeout() const { return m_otherActionTimeout; }
    virtual void setOtherActionTimeout(float v) { m_otherActionTimeout = v; }
    virtual float getOtherActionPassedTime() const { return m_otherActionPassedTime; }
    virtual void setOtherActionPassedTime(float v) { m_otherActionPassedTime = v; }

    void reset();
    void socketStatOpen();
    void socketStatClose();
    bool isPhpRequesting();
    bool isSocketRequesting() const { return m_socketConnStat == kSocketRequesting; }
    void setErrorDiaWithCode(int code);
    void setReasonDiaWithCode(int code);
    // Reads "pingtimeout" and "pingintervaltime" (seconds) unless pinging runs; both
    // nonzero start it.
    void setPingParameter(const char* bytes, size_t len);
    void pingNode();
    void ReceivePingNode();

    // Watchdogs: true when they acted (the scene then opens its error dialog).
    bool pingTimeoutControl();
    bool socketCloseWithErr();
    bool otherActionWaitControl();
    bool socketCloseWithReason();

    void stopSchedule();
    void finishSocketProcess();
    void startSocketProcess() {}

    // Milliseconds since a value of KvCommon::getTimeMilliSeconds, across the wrap of its
    // 32-bit millisecond count.
    static float elapsedSince(float clockMillis);

private:
    ConnectionStateManager() = default;
    void pingTimer(float dt);
    void cancelRequests();

    int m_socketProcessStat = 0;
    bool m_showErrorDiaFlg = false;
    int m_socketConnStat = kSocketNone;
    bool m_isSetPingSetting = false;
    int m_pingTimeout = 10;
    int m_pingIntervalTime = 10;
    float m_pingPassedTime = 0;
    bool m_pingStart = false;
    bool m_checkPingTimeOut = false;
    int m_nodeErrCode = 0;
    int m_nodeErrReasonCode = -1;
    int m_battleStatus = kBattleNone;
    bool m_otherActionWaitStart = false;
    float m_otherActionTimeout = 120000;
    float m_otherActionPassedTime = 0;
};
