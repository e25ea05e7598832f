#pragma once
// An enemy skill ("scenario" / "enemy_skill_data").

#include <string>

#include "data/MasterFields.h"

struct MasterEnemySkillData {
    std::string name;
    std::string text;
    std::string display;
    int production_id = 0;
    int kind = 0;
    int composition_kind = 0;
    int region_1 = 0;
    int region_2 = 0;
    int type_1 = 0;
    int type_2 = 0;
    int use_turn = 0;
    int max_level = 0;
    int skill_grow_type = 0;
    int turn = 0;
    int conditions = 0;
    int magnification_1 = 0;
    int magnification_2 = 0;
    int value = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterEnemySkillData>& fields();
};
