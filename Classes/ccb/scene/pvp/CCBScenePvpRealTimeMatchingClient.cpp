#include "ccb/scene/pvp/CCBScenePvpRealTimeMatchingClient.h"

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"

#define CLIENT_KEY(n) "CCBSCENEPVPREALTIMEMATCHINGCLIENT_" n "_135"

const PvpRealTimeMatchingScene::TextKeys CCBScenePvpRealTimeMatchingClient::kTextKeys = {
    CLIENT_KEY("1247_00"), CLIENT_KEY("1248_0"),  CLIENT_KEY("1641_00"), CLIENT_KEY("2864_00"), CLIENT_KEY("2893_01"),
    CLIENT_KEY("2893_03"), CLIENT_KEY("2898_01"), CLIENT_KEY("2898_02"), CLIENT_KEY("2900_01"), CLIENT_KEY("2900_02"),
    CLIENT_KEY("2902_01"), CLIENT_KEY("2931_00"), CLIENT_KEY("2934_0"),  CLIENT_KEY("2938_0"),  CLIENT_KEY("2939_0"),
};

void CCBScenePvpRealTimeMatchingClient::matchedRole(const picojson::object& message)
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!setup) {
        return;
    }
    const PvpRealTimeMessage::MatchedBattleCode matched = PvpRealTimeMessage::readMatchedBattleCode(message);
    setup->setTimerCounter(static_cast<float>(matched.waittime));
    setup->battleKind = matched.battleKind / 100;
    setup->setLevelSyncFlag(matched.battleKind % 100);
    setup->setLevelSyncVal(static_cast<float>(matched.limitLevel));
}
