#pragma once
// A mission of a quest ("scenario" / "mission_group_data"), ordered by sort_no, then mission_type.

#include "data/MasterFields.h"

struct MissionData {
    int id = 0;
    int quest_id = 0;
    int sort_no = 0;
    int mission_type = 0;
    int mission_condition_1 = 0;
    int mission_condition_2 = 0;
    int mission_condition_3 = 0;
    int mission_reward_id = 0;

    bool operator<(const MissionData& other) const;

    // The fields read from the record's keys.
    static const masterdata::Fields<MissionData>& fields();
};
