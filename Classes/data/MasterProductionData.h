#pragma once
// A production variation ("character" / "production_data").

#include "data/MasterFields.h"

struct MasterProductionData {
    int type = 0;
    int variation = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterProductionData>& fields();
};
