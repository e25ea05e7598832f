#pragma once
// The rewards of one mission, in reward order.

#include <vector>

#include "data/MissionRewardData.h"

struct MissionRewardGroupData {
    int mission_reward_id = 0;
    std::vector<MissionRewardData> rewards;
};
