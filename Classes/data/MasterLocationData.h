#pragma once
// A place name ("scenario" / "location_data").

#include <string>

#include "data/MasterFields.h"

struct MasterLocationData {
    std::string name;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterLocationData>& fields();
};
