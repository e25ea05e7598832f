#pragma once
// An evolution recipe ("character" / "composition"): five materials and the evolved character.

#include <string>

#include "data/MasterFields.h"

struct MasterCompositionData {
    std::string name;
    std::string material_1;
    std::string material_2;
    std::string material_3;
    std::string material_4;
    std::string material_5;
    std::string evo_character_id;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterCompositionData>& fields();
};
