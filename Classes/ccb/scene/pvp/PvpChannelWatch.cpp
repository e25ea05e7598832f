#include "ccb/scene/pvp/PvpChannelWatch.h"

#include <algorithm>

#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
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

bool watch(CCBSceneLayer& scene, const std::function<void(const char*)>& openError)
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
    } else {
        return false;
    }
    return true;
}

void setFooterEnable(CCBScenePartsFooter* footer)
{
    if (footer) {
        footer->setMenuItemEnabled(true);
        footer->setEnabledFooterAll(true);
    }
}

void setFooterDisable(CCBScenePartsFooter* footer)
{
    if (!footer) {
        return;
    }
    footer->setMenuItemEnabled(false);
    footer->setEnabledMypage(false);
    footer->setEnabledQuest(false);
    footer->setEnabledMonster(false);
    footer->setEnabledShop(false);
    footer->setEnabledEtc(false);
}

void clearForNewBattle()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!setup) {
        return;
    }
    setup->setIsRetire(false);
    setup->setIsRivalRetire(false);
    for (SavePvpTeamData* team : {&setup->attackerTeam, &setup->defenderTeam}) {
        for (int i = 0; i < 5; ++i) {
            team->members[i] = savemonsterdata();
            team->setStrategy(i, 0);
            team->unusedSkill[i] = 0;
        }
    }
}

} // namespace pvpchannel
