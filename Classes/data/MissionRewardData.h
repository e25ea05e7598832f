#pragma once
// A reward of a mission ("scenario" / "mission_reward_data"), ordered by id, then reward_type.

#include "data/MasterFields.h"

struct MissionRewardData {
    int id = 0;
    int reward_type = 0;
    int reward_id = 0;
    int reward_count = 0;
    int reward_lv = 0;
    int reward_exp = 0;
    int reward_plus_hp = 0;
    int reward_plus_mp = 0;
    int reward_plus_atk = 0;
    int reward_plus_def = 0;
    int reward_plus_spd = 0;

    bool operator<(const MissionRewardData& other) const;

    // The fields read from the record's keys.
    static const masterdata::Fields<MissionRewardData>& fields();
};
