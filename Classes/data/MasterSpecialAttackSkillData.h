#pragma once
// A special attack ("character" / "special_attack_skill_data").

#include "data/MasterFields.h"

struct MasterSpecialAttackSkillData {
    int id = 0;
    int type = 0;
    int value_rate_1 = 0;
    int value_rate_2 = 0;
    int value_rate_3 = 0;
    int value_rate_4 = 0;
    int value_rate_5 = 0;
    int value_rate_6 = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterSpecialAttackSkillData>& fields();
};
