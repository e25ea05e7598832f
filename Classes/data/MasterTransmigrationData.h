#pragma once
// A monster rebirth recipe ("character" / "transmigration_data"): five materials and the result.

#include <string>

#include "data/MasterFields.h"

struct MasterTransmigrationData {
    std::string name;
    int material_01 = 0;
    int material_02 = 0;
    int material_03 = 0;
    int material_04 = 0;
    int material_05 = 0;
    int trans_id = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterTransmigrationData>& fields();
};
