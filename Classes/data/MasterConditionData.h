#pragma once
// A condition, a status effect ("character" / "condition_data"), with the conditions it excludes and
// cancels ("exclude_condition_id_<n>", "cancel_condition_id_<n>" from 1).

#include <string>
#include <vector>

#include "data/MasterFields.h"

struct MasterConditionData {
    int id = 0;
    unsigned condition_type = 0;
    unsigned process_id = 0;
    bool use_effect = false;
    std::string condition_name;
    int condition_level_min = 0;
    int condition_level_max = 0;
    int cancel_type = 0;
    unsigned cancel_timing = 0;
    bool stop_motion = false;
    int valid_turn_min = 0;
    int valid_turn_max = 0;
    bool consume_turn = false;
    bool is_died_cancel = false;
    std::vector<int> exclude_condition_ids;
    std::vector<int> cancel_condition_ids;
    int condition_message_id = 0;
    int friend_effect_id = 0;
    int enemy_effect_id = 0;
    int priority = 0;
    unsigned effect_position = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterConditionData>& fields();
};
