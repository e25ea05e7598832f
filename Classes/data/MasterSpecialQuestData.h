#pragma once
// An event quest ("scenario" / "special_quest_data").

#include <string>

#include "data/MasterFields.h"

struct MasterSpecialQuestData {
    std::string name;
    int type = 0;
    int story_type = 0;
    std::string location_id;
    int release = 0;
    int release_value = 0;
    std::string start_time;
    std::string end_time;
    int quest_difficulty = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterSpecialQuestData>& fields();
};
