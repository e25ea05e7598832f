#pragma once
// A skill attribute ("character" / "attribute_data").

#include <string>

#include "data/MasterFields.h"

struct MasterSkillAttributeData {
    int id = 0;
    std::string attribute_name;
    std::string attribute_description;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterSkillAttributeData>& fields();
};
