#pragma once
// A skill rebirth recipe ("character" / "transmigration_skill_data").

#include <string>

#include "data/MasterFields.h"

struct MasterTransmigrationSkillData {
    std::string name;
    int material_01 = 0;
    int material_02 = 0;
    int material_03 = 0;
    int material_04 = 0;
    int material_05 = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterTransmigrationSkillData>& fields();
};
