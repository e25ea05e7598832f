#include "ccb/scene/pvp/PvpChannelWatch.h"

#include <algorithm>

#include "battle/pvp/PvpRewardManager.h"
#include "ccb/scene/CCBSceneLayer.h"
#include "common/JsonRead.h"
#include "data/ConnectionStateManager.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"

namespace pvpchannel {

void recordMessage(const std::string& uri, const picojson::object& message)
{
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (uri == "getpingstat") {
        connection->ReceivePingNode();
    } else if (uri == "error") {
        const int code = JsonRead::num(message, "resultcode");
        if (code != ConnectionStateManager::kErrorConnection) {
            connection->setErrorDiaWithCode(code);
        }
    } else {
        connection->setErrorDiaWithCode(ConnectionStateManager::kErrorConnection);
    }
}

bool connect(GameWebSocket::Delegate* delegate, const std::string& host)
{
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (host.empty()) {
        connection->socketStatOpen();
        connection->setErrorDiaWithCode(ConnectionStateManager::kErrorConnection);
        return false;
    }
    GameWebSocket::sharedManager()->setDelegate(delegate);
    GameWebSocket::sharedManager()->connectOpen(host.c_str());
    connection->socketStatOpen();
    return true;
}

bool isFirstMatch(const std::vector<int>& matchedIds, int rivalUserId)
{
    constexpr int kCampaign = 2;
    constexpr int kMaxRewards = 10;
    bool first = std::find(matchedIds.begin(), matchedIds.end(), rivalUserId) == matchedIds.end();
    if (PvpRewardManager* rewards = PvpRewardManager::getInstance()) {
        first = first && rewards->getRewardProcessingNum(kCampaign) <= kMaxRewards;
    }
    return first;
}

void watch(CCBSceneLayer& scene, const std::function<void(const char*)>& openError)
{
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (connection->pingTimeoutControl()) {
        scene.pvpErrorDialogHandle(0, ConnectionStateManager::kErrorConnection, 0);
    } else if (connection->socketCloseWithReason()) {
        // The reason table knows the codes 0 to 4; any other reads as 0.
        const int reason = connection->getNodeErrReasonCode();
        engine::CCString* text = MessageManager().getErrorMessagePvpRequestByReson(reason >= 0 && reason <= 4 ? reason : 0);
        openError(text ? text->getCString() : "");
    } else if (connection->socketCloseWithErr()) {
        const int code = connection->getNodeErrCode();
        scene.pvpErrorDialogHandle(code != 0 ? code : ConnectionStateManager::kErrorConnection, 0, 0);
    } else if (connection->otherActionWaitControl()) {
        scene.pvpErrorDialogHandle(connection->getNodeErrCode(), 0, 0);
    }
}

} // namespace pvpchannel
