// Fuzz target for the channel's message readers. The input's first line names the message and
// the rest is its body: a body that is a JSON object gets that "uri" (so each message's branch
// is reached), any other body goes as it is. Each message goes through the transport's parse,
// the ping parameters, the matching readers, the recorded failures and the real-time battle
// manager, with no scene running.

#include <cstddef>
#include <cstdint>
#include <string>

#include <picojson.h>

#include "FuzzSupport.h"
#include "battle/BattleManager.h"
#include "battle/PvpBattleRealTimeManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/PvpChannelWatch.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/JsonUtil.h"
#include "engine/base/CCAutoreleasePool.h"

namespace {

// The message text: the body with the named "uri" when the body is an object.
std::string messageText(const std::string& input)
{
    const size_t end = input.find('\n');
    if (end == std::string::npos) {
        return input;
    }
    const std::string body = input.substr(end + 1);
    picojson::value v;
    if (!JsonUtil::parse(body, v) || !v.is<picojson::object>()) {
        return body;
    }
    v.get<picojson::object>()["uri"] = picojson::value(input.substr(0, end));
    return v.serialize();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLog();
    const std::string text = messageText(fuzz::text(data, size));
    GameWebSocket* channel = GameWebSocket::sharedManager();
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    PvpSetupManager::createInstance()->setBattleTag("tag-1");

    channel->parse(text.data(), text.size());
    connection->setPingParameter(text.data(), text.size());
    const std::string uri = channel->getURI(text.data(), text.size());
    picojson::object message;
    if (channel->getObject(message, text.data(), text.size())) {
        const PvpRealTimeMessage::MatchedBattleCode matched = PvpRealTimeMessage::readMatchedBattleCode(message);
        fuzz::check(matched.battleKind % 100 == 2 || matched.limitLevel == 0);
        PvpRealTimeMessage::readReceivedBattleCode(message);
        PvpRealTimeMessage::readIdList(message, "matched_list");
        PvpRealTimeMessage::readIdList(message, "friend_list");
        pvpchannel::recordMessage(uri, message);
    }

    PvpBattleRealTimeManager::createBattleManager();
    PvpBattleRealTimeManager* manager = PvpBattleRealTimeManager::sharedInstance();
    fuzz::check(manager != nullptr);
    GameWebSocket::Data delivered;
    delivered.bytes = text.data();
    delivered.len = text.size();
    manager->onMessage(delivered);

    BattleManager::deleteBattleManager();
    BattleManager::s_IsPvpBattle = false;
    PvpActionInfoManager::deleteInstance();
    PvpSetupManager::deleteInstance();
    channel->setDelegate(nullptr);
    channel->setOpen(false);
    channel->resetParam();
    connection->reset();
    engine::CCAutoreleasePool::drainDefault();
    return 0;
}
