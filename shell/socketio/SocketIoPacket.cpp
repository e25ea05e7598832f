#include "shell/socketio/SocketIoPacket.h"

#include <picojson.h>

#include <algorithm>

#include "engine/support/JsonParse.h"

namespace shell {

namespace {

using Type = SocketIoPacket::Type;

// A server's timing value in milliseconds, held to the sane range (a huge value would not
// fit the integer it becomes).
long long pingValue(const picojson::object& o, const char* key, long long fallback)
{
    auto it = o.find(key);
    if (it == o.end() || !it->second.is<double>()) {
        return fallback;
    }
    double ms = std::clamp(it->second.get<double>(), static_cast<double>(kPingMinMs), static_cast<double>(kPingMaxMs));
    return static_cast<long long>(ms);
}

SocketIoPacket openPacket(const std::string& data)
{
    SocketIoPacket out;
    out.type = Type::Open;
    picojson::value v;
    if (engine::parseJson(data, v) && v.is<picojson::object>()) {
        const picojson::object& o = v.get<picojson::object>();
        out.pingWindow = std::chrono::milliseconds(pingValue(o, "pingInterval", 25000) + pingValue(o, "pingTimeout", 20000));
    }
    return out;
}

// An event's data: a JSON array whose first element names it.
SocketIoPacket eventPacket(const std::string& data)
{
    SocketIoPacket out;
    picojson::value v;
    if (!engine::parseJson(data, v) || !v.is<picojson::array>()) {
        return out;
    }
    const picojson::array& args = v.get<picojson::array>();
    if (args.empty() || !args[0].is<std::string>()) {
        return out;
    }
    out.type = Type::Event;
    out.event = args[0].get<std::string>();
    if (args.size() > 1) {
        out.text = args[1].is<std::string>() ? args[1].get<std::string>() : args[1].serialize();
    }
    return out;
}

// One socket.io packet of the default namespace.
SocketIoPacket socketIoPacket(const std::string& s)
{
    SocketIoPacket out;
    if (s.empty()) {
        return out;
    }
    size_t pos = 1;
    if (pos < s.size() && s[pos] == '/') {  // another namespace: not ours
        return out;
    }
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {  // an acknowledgement id
        ++pos;
    }
    switch (s[0]) {
    case '0': out.type = Type::Connected; break;
    case '1': out.type = Type::Disconnected; break;
    case '2': return eventPacket(s.substr(pos));
    case '4':
        out.type = Type::Refused;
        out.text = s.substr(pos);
        break;
    default: break;  // acknowledgements and binary packets are not used
    }
    return out;
}

} // namespace

SocketIoPacket parseSocketIoPacket(const std::string& p)
{
    SocketIoPacket out;
    if (p.empty()) {
        return out;
    }
    switch (p[0]) {
    case '0': return openPacket(p.substr(1));
    case '1': out.type = Type::Close; break;
    case '2': out.type = Type::Ping; break;
    case '4': return socketIoPacket(p.substr(1));
    default: break;  // pong, upgrade, noop
    }
    return out;
}

} // namespace shell
