#pragma once
// A treasure of a quest ("scenario" / "treasure_data").

#include "data/MasterFields.h"

struct MasterQuestTreasureData {
    int coin = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterQuestTreasureData>& fields();
};
