#include "ccb/sceneparts/CCBScenePartsPvpRealTimeBattleBonusReward.h"

namespace {

const PvpRealTimeRewardPart::Campaign kCampaign{3, nullptr, "CCBSCENEPARTSPVPREALTIMEBATTLEBONUSREWARD_58_00_135", __FILE__};

} // namespace

CCBScenePartsPvpRealTimeBattleBonusReward::CCBScenePartsPvpRealTimeBattleBonusReward()
    : PvpRealTimeRewardPart(kCampaign)
{
}
