#include "data/GameWebSocket.h"

#include "common/Crypt.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/JsonUtil.h"
#include "data/PvpInfo.h"
#include "engine/base/CCLog.h"

const char* const GameWebSocket::kPort = "13560";
GameWebSocket* GameWebSocket::s_instance = nullptr;
std::string GameWebSocket::s_port;

namespace {

const char* const kMessageEvent = "message";
const char* const kHashKey = "hashcode";

const picojson::value* memberOf(const picojson::object& object, const char* key)
{
    auto it = object.find(key);
    return it == object.end() ? nullptr : &it->second;
}

bool isNumber(const picojson::value* v) { return v && (v->is<int64_t>() || v->is<double>()); }

} // namespace

GameWebSocket::Delegate::~Delegate()
{
    if (s_instance && s_instance->m_delegate == this) {
        s_instance->m_delegate = nullptr;
    }
}

GameWebSocket* GameWebSocket::sharedManager()
{
    if (!s_instance) {
        s_instance = new GameWebSocket();  // lives for the process
    }
    return s_instance;
}

void GameWebSocket::onOpen()
{
    m_open = true;
    if (m_delegate) {
        m_delegate->onOpen();
    }
}

void GameWebSocket::onMessage(const SocketIO::Data& data)
{
    if (!m_open) {
        return;
    }
    m_data.bytes = data.bytes;
    m_data.len = data.len;
    m_data.isBinary = data.isBinary;
    parse(data.bytes, data.len);
    if (m_delegate) {
        m_delegate->onMessage(m_data);
    } else {
        engine::Log::writef(engine::LogLevel::Warn, "GameWebSocket", "message \"%s\" dropped: no receiver",
                            getURI(data.bytes, data.len).c_str());
    }
    m_data = Data();
}

void GameWebSocket::onClose()
{
    if (!m_open) {
        return;
    }
    m_disableConnect = true;
    if (m_delegate) {
        m_delegate->onClose();
    }
    m_open = false;
}

void GameWebSocket::deliverError()
{
    m_errorCode = kErrorChannel;
    if (m_delegate) {
        m_delegate->onError(static_cast<ErrorCode>(m_errorCode));
    }
}

void GameWebSocket::onError(const SocketIO::ErrorCode&)
{
    if (m_open) {
        m_disableConnect = true;
        deliverError();
        m_open = false;
    }
    // A scene checking its first connection hears of every failure, open or not.
    if (m_isInitialConnectCheck) {
        deliverError();
    }
}

std::string GameWebSocket::getPort()
{
    if (!s_port.empty()) {
        return s_port;
    }
    return KvSettings::has(KvSetting::ChannelPort) ? std::to_string(KvSettings::getNumber(KvSetting::ChannelPort)) : kPort;
}

void GameWebSocket::connectOpen(const char* host)
{
    resetParam();
    resetBattleParam();
    SocketIO::sharedManager()->setDelegate(this);
    SocketIO::sharedManager()->initWithHost(host, getPort().c_str());
    m_host = host ? host : "";
}

// A channel we close is closed at once: its later close callback and any message still on the
// way reach no one.
void GameWebSocket::connectClose()
{
    m_open = false;
    SocketIO::sharedManager()->close();
}

void GameWebSocket::close() { connectClose(); }

bool GameWebSocket::connectSend(const char* text)
{
    return SocketIO::sharedManager()->emit(kMessageEvent, text);
}

bool GameWebSocket::connectSendWithObj(picojson::object& object, const char* uri)
{
    std::string hash = generateSha1Hash(uri, object);
    object[kHashKey] = picojson::value(hash);
    return connectSend(JsonUtil::serialize(picojson::value(object)).c_str());
}

std::string GameWebSocket::generateSha1Hash(const char* uri, picojson::object& object)
{
    object[kHashKey] = picojson::value(std::string());
    std::string text = KvCommon::getUUID() + "+" + (uri ? uri : "") + "?" + JsonUtil::serialize(picojson::value(object));
    std::string userId = KvCommon::getUserId();
    if (!userId.empty()) {
        text += "&" + userId;
    }
    char digest[41];
    Crypt().getSHA1(text.c_str(), digest);
    return digest;
}

bool GameWebSocket::sendMyDeckInfo(int)
{
    picojson::object object;
    createMyTeamData(object);
    return connectSendWithObj(object, "deckselected");
}

void GameWebSocket::createMyTeamData(picojson::object&) {}

int GameWebSocket::getObject(picojson::object& out, const char* bytes, size_t len)
{
    picojson::value v;
    if (!bytes || !JsonUtil::parse(bytes, bytes + len, v) || !v.is<picojson::object>()) {
        return 0;
    }
    out = v.get<picojson::object>();
    return 1;
}

std::string GameWebSocket::getURI(const char* bytes, size_t len)
{
    picojson::object object;
    if (!getObject(object, bytes, len)) {
        return std::string();
    }
    const picojson::value* uri = memberOf(object, "uri");
    return uri && uri->is<std::string>() ? uri->get<std::string>() : std::string();
}

void GameWebSocket::parse(const char* bytes, size_t len)
{
    picojson::object message;
    if (!getObject(message, bytes, len)) {
        return;
    }
    const picojson::value* uriValue = memberOf(message, "uri");
    if (!uriValue || !uriValue->is<std::string>()) {
        return;
    }
    const std::string& uri = uriValue->get<std::string>();
    const picojson::value* code = memberOf(message, "resultcode");
    int resultCode = code ? JsonUtil::toInt(*code) : 0;

    if (uri == "receivedmatchinglist") {
        m_pvpData["receivedmatchinglist"] = picojson::value(message);
        m_isUpdatedMatchingList = true;
        if (m_delegate) {
            m_delegate->onMessage(m_data);
        }
    } else if (uri == "battlerequestaccepted") {
        const picojson::value* tag = memberOf(message, "battleTag");
        if (tag && tag->is<std::string>()) {
            PvpInfo::battleId = tag->get<std::string>();
        }
        const picojson::value* master = memberOf(message, "isMaster");
        if (isNumber(master)) {
            PvpInfo::setMasterUser(JsonUtil::toInt(*master) != 0);
        }
    } else if (uri == "rivaldeckselected") {
        m_pvpData["rivaldeckselected"] = picojson::value(message);
        if (!PvpInfo::isMasterUser()) {
            const picojson::value* area = memberOf(message, "areaid");
            if (area && area->is<std::string>()) {
                PvpInfo::areaId = area->get<std::string>();
            }
            const picojson::value* seed = memberOf(message, "seed");
            if (isNumber(seed)) {
                PvpInfo::seed = JsonUtil::toInt(*seed);
            }
        }
    } else if (uri == "error") {
        m_resultCode = resultCode;
        m_connectError = true;
        if (resultCode == 2 || resultCode == 3 || resultCode == 5) {
            m_invalidConnect = true;
        }
    } else if (uri == "battleResult") {
        if (resultCode == 1) {
            m_isBattleResultServerOk = true;
        }
    } else if (uri == "battleready") {
        const picojson::value* wait = memberOf(message, "waittime");
        if (isNumber(wait)) {
            PvpInfo::pvpOprationTime = JsonUtil::toInt(*wait);
        }
        m_isBattleReady = true;
    }
    // "battle" and every other uri are the delegate's.
}

bool GameWebSocket::isPvpDataObj(const std::string& key) const
{
    return m_pvpData.count(key) != 0;
}

void GameWebSocket::erasePvpData(const std::string& key)
{
    m_pvpData.erase(key);
}

const picojson::value* GameWebSocket::getPvpData(const std::string& key) const
{
    auto it = m_pvpData.find(key);
    return it == m_pvpData.end() ? nullptr : &it->second;
}

void GameWebSocket::resetParam()
{
    m_open = false;
    m_disableConnect = false;
    m_connectError = false;
    m_invalidConnect = false;
    m_resultCode = 0;
}

void GameWebSocket::resetBattleParam()
{
    m_isBattleResultServerOk = false;
    m_isBattleReady = false;
}
