#pragma once
// One staging step ("scenario" / "direct_data").

#include "data/MasterFields.h"

struct MasterDirectData {
    int direct_no = 0;
    int timing_no = 0;
    int factor_1 = 0;
    int factor_2 = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterDirectData>& fields();
};
