#pragma once
// The game's one real-time channel (socket.io, by default on port "13560"): every message is one JSON
// object sent as the event "message", named by its "uri" and signed with "hashcode". Incoming
// messages that change shared PvP state are interpreted here by their "uri"; every event then
// goes to the one delegate (the active PvP scene or battle manager). Main thread only.

#include <picojson.h>

#include <cstddef>
#include <map>
#include <string>

#include "data/SocketIO.h"
#include "engine/base/CCObject.h"

class GameWebSocket : public engine::CCObject, public SocketIO::Delegate {
public:
    enum ErrorCode : int {
        kErrorChannel = 3,  // the connection broke or failed
    };

    // The message being delivered; valid only during the callback that delivers it.
    struct Data {
        const char* bytes = nullptr;
        size_t len = 0;
        bool isBinary = false;
    };

    // Leaving unregisters the delegate when it is the registered one.
    class Delegate {
    public:
        virtual ~Delegate();
        virtual void onOpen() = 0;
        virtual void onMessage(const Data& data) = 0;
        virtual void onClose() = 0;
        virtual void onError(const ErrorCode& error) = 0;
    };

    static const char* const kPort;  // "13560"
    // The port connectOpen uses: the one set here, else the setting "channelPort", else kPort.
    // Setting "" goes back to the setting.
    static void setPort(const std::string& port) { s_port = port; }
    static std::string getPort();

    static GameWebSocket* sharedManager();

    // SocketIO::Delegate
    void onOpen() override;
    void onMessage(const SocketIO::Data& data) override;
    void onClose() override;
    void onError(const SocketIO::ErrorCode& error) override;

    virtual bool getOpen() const { return m_open; }
    virtual void setOpen(bool v) { m_open = v; }
    virtual bool getDisableConnect() const { return m_disableConnect; }
    virtual void setDisableConnect(bool v) { m_disableConnect = v; }
    virtual bool getConnectError() const { return m_connectError; }
    virtual void setConnectError(bool v) { m_connectError = v; }
    virtual bool getIsUpdatedMatchingList() const { return m_isUpdatedMatchingList; }
    virtual void setIsUpdatedMatchingList(bool v) { m_isUpdatedMatchingList = v; }
    virtual bool getIsBattleResultServerOk() const { return m_isBattleResultServerOk; }
    virtual void setIsBattleResultServerOk(bool v) { m_isBattleResultServerOk = v; }
    virtual bool getIsBattleReady() const { return m_isBattleReady; }
    virtual void setIsBattleReady(bool v) { m_isBattleReady = v; }
    virtual int getResultCode() const { return m_resultCode; }
    virtual void setResultCode(int v) { m_resultCode = v; }
    virtual bool getInvalidConnect() const { return m_invalidConnect; }
    virtual void setInvalidConnect(bool v) { m_invalidConnect = v; }
    virtual bool getIsInitialConnectCheck() const { return m_isInitialConnectCheck; }
    virtual void setIsInitialConnectCheck(bool v) { m_isInitialConnectCheck = v; }

    void setDelegate(Delegate* delegate) { m_delegate = delegate; }
    Delegate* getDelegate() const { return m_delegate; }
    const std::string& getHost() const { return m_host; }

    void connectOpen(const char* host);
    void connectClose();
    void close();
    bool connectSend(const char* text);
    // Signs the object ("hashcode") for the uri word and emits it; false when not sent.
    bool connectSendWithObj(picojson::object& object, const char* uri);
    // SHA-1 (40 lower-case hex digits) of UUID "+" uri "?" the object's JSON with "hashcode"
    // empty, and "&" user id when one is stored. Leaves "hashcode" empty in the object.
    std::string generateSha1Hash(const char* uri, picojson::object& object);
    bool sendMyDeckInfo(int number);
    void createMyTeamData(picojson::object& object);

    // 1 and the object when the bytes are a JSON object, else 0.
    int getObject(picojson::object& out, const char* bytes, size_t len);
    std::string getURI(const char* bytes, size_t len);
    void parse(const char* bytes, size_t len);

    bool isPvpDataObj(const std::string& key) const;
    void erasePvpData(const std::string& key);
    const picojson::value* getPvpData(const std::string& key) const;

    void resetParam();
    void resetBattleParam();

private:
    GameWebSocket() = default;
    void deliverError();

    std::map<std::string, picojson::value> m_pvpData;
    Delegate* m_delegate = nullptr;
    Data m_data;
    int m_errorCode = kErrorChannel;
    std::string m_host;
    bool m_open = false;
    bool m_disableConnect = false;
    bool m_connectError = false;
    bool m_isUpdatedMatchingList = false;
    bool m_isBattleResultServerOk = false;
    bool m_isBattleReady = false;
    int m_resultCode = 0;
    bool m_invalidConnect = false;
    bool m_isInitialConnectCheck = false;

    static GameWebSocket* s_instance;
    static std::string s_port;
};
