#pragma once
// A property, a passive trait ("character" / "property_data").

#include <string>

#include "data/MasterFields.h"

struct MasterPropertyData {
    int id = 0;
    std::string property_name;
    int property_value_1 = 0;
    int value_type_1 = 0;
    int property_value_2 = 0;
    int value_type_2 = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterPropertyData>& fields();
};
