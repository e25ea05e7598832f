#pragma once
// When a caravan event runs ("scenario" / "events/caravan_quest_schedule").

#include <string>

#include "data/MasterFields.h"

struct MasterRaidSchedule {
    int event_id = 0;
    int area_id = 0;
    int raid_battle_area_id = 0;
    std::string start_time;
    std::string end_time;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterRaidSchedule>& fields();
};
