#include "ccb/sceneparts/CCBScenePartsPvpRealTimeBattleReward.h"

namespace {

const PvpRealTimeRewardPart::Campaign kCampaign{1, "CCBSCENEPARTSPVPREALTIMEBATTLEREWARD_65_00_135", "CCBSCENEPARTSPVPREALTIMEBATTLEREWARD_85_00_135", __FILE__};

} // namespace

CCBScenePartsPvpRealTimeBattleReward::CCBScenePartsPvpRealTimeBattleReward()
    : PvpRealTimeRewardPart(kCampaign)
{
}
