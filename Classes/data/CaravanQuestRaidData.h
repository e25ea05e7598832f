#pragma once
// One raid boss of a caravan quest. Members in declaration order, as the raid resume file
// copies them; the three unnamed ints are carried and copied, never read.

#include <vector>

#include "data/RaidFriendData.h"

struct CaravanQuestRaidData {
    int bossType = 0;  // matched against a raid quest status row's "boss_type"
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int endTime = 0;  // Unix seconds: open while the raid server time is at most this; -1 not open
    std::vector<RaidFriendData> friends;
};
