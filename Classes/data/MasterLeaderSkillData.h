#pragma once
// A leader skill ("character" / "leader_skill_data").

#include <string>

#include "data/MasterFields.h"

struct MasterLeaderSkillData {
    int id = 0;
    std::string skill_name;
    std::string skill_description;
    int kind = 0;
    int target_select_type = 0;
    int enemy_select_type = 0;
    int target_type1 = 0;
    int status_type1 = 0;
    int value_type1 = 0;
    int value_1 = 0;
    int target_type2 = 0;
    int status_type2 = 0;
    int value_type2 = 0;
    int value_2 = 0;
    int attribute_type = 0;
    int attack_type = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterLeaderSkillData>& fields();
};
