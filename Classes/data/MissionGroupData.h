#pragma once
// The missions of one quest, in mission order.

#include <vector>

#include "data/MissionData.h"

struct MissionGroupData {
    int quest_id = 0;
    std::vector<MissionData> missions;
};
