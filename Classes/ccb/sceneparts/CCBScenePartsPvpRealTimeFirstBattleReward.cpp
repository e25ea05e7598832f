#include "ccb/sceneparts/CCBScenePartsPvpRealTimeFirstBattleReward.h"

namespace {

const PvpRealTimeRewardPart::Campaign kCampaign{2, "CCBSCENEPARTSPVPREALTIMEFIRSTBATTLEREWARD_66_00_135", "CCBSCENEPARTSPVPREALTIMEFIRSTBATTLEREWARD_86_00_135", __FILE__};

} // namespace

CCBScenePartsPvpRealTimeFirstBattleReward::CCBScenePartsPvpRealTimeFirstBattleReward()
    : PvpRealTimeRewardPart(kCampaign)
{
}
