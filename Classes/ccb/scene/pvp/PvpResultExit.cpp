#include "ccb/scene/pvp/PvpResultExit.h"

#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"

namespace pvpresult {

const char* leaveSession()
{
    const PvpRewardManager* rewards = PvpRewardManager::getInstance();
    if (rewards && !rewards->rewardList.empty()) {
        return "pvp/CCBScenePvpCampainReward.ccbi";
    }
    PvpRewardManager::deleteInstance();
    PvpSetupManager::deleteInstance();
    return "pvp/CCBScenePvpDailyBattleMenu.ccbi";
}

} // namespace pvpresult
