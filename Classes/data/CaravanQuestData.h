#pragma once
// One raid event's caravan quest with its raid bosses. Members in declaration order, as the
// raid resume file copies them; the unnamed members are carried and copied, never read.

#include <cstdint>
#include <vector>

#include "data/CaravanQuestRaidData.h"

struct CaravanQuestData {
    int eventId = 0;  // the schedule's "event_id"
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int tension = 0;
    int value6 = 0;
    int value7 = 0;
    uint8_t flag8 = 0;
    int value9 = 0;
    std::vector<CaravanQuestRaidData> raidDataList;  // in insertion order
};
