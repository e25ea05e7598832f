#pragma once
// The condition that opens an area by quests ("scenario" / "quest_release_area").

#include <string>

#include "data/MasterFields.h"

struct MasterQuestReleaseAreaData {
    std::string area_id;
    int unlock_type = 0;
    std::string release_text;
    std::string lock_text;
    std::string conditions_1;
    std::string conditions_2;
    std::string conditions_3;
    std::string reward;
    int reward_volume = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterQuestReleaseAreaData>& fields();
};
