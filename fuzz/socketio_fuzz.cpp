// Fuzz target for received socket.io and Engine.IO frames, and for the event frame built
// from any text.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/support/JsonParse.h"
#include "shell/socketio/SocketIoClient.h"
#include "shell/socketio/SocketIoPacket.h"

using shell::SocketIoPacket;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string frame = fuzz::text(data, size);
    SocketIoPacket p = shell::parseSocketIoPacket(frame);
    const auto window = p.pingWindow.count();
    fuzz::check(window == shell::kDefaultPingWindow.count() ||
                (window >= 2 * shell::kPingMinMs && window <= 2 * shell::kPingMaxMs));
    fuzz::check(p.type == SocketIoPacket::Type::Event || p.event.empty());

    // Whatever the text, the frame sent for it is one event that reads back as sent.
    std::string sent = shell::SocketIoClient::eventFrame("message", frame);
    SocketIoPacket back = shell::parseSocketIoPacket(sent);
    picojson::value payload;
    bool isJson = engine::parseJson(frame, payload);
    if (!isJson || !(payload.is<picojson::object>() || payload.is<picojson::array>())) {
        fuzz::check(back.type == SocketIoPacket::Type::Event && back.event == "message" && back.text == frame);
    }
    return 0;
}
