#pragma once
// What a scene test of the real-time roads reads back: the channel messages the scene sent
// (through the shell's socket.io stand-in) and the paths of its PvP requests.

#include <picojson.h>

#include <string>
#include <vector>

#include "common/JsonRead.h"
#include "shell/ShellBridge.h"
#include "support/FakeHttp.h"

namespace ccb_test {

// The sent channel messages of that uri, in order.
inline std::vector<picojson::object> emittedOnChannel(const std::string& uri)
{
    std::vector<picojson::object> out;
    for (const auto& call : shell::ShellBridge::callsTo("PvpUtil", "SocketIOemit")) {
        picojson::value v;
        picojson::parse(v, call.args[1].asString());
        if (v.is<picojson::object>() && JsonRead::str(v.get<picojson::object>(), "uri") == uri) {
            out.push_back(v.get<picojson::object>());
        }
    }
    return out;
}

// The request paths from "pvp/" on.
inline std::vector<std::string> pvpPaths(const std::vector<engine::FakeHttpSent>& sent)
{
    std::vector<std::string> paths;
    for (const engine::FakeHttpSent& request : sent) {
        paths.push_back(request.url.substr(request.url.rfind("pvp/")));
    }
    return paths;
}

} // namespace ccb_test
