#pragma once
// The gem cost of a paid action ("user" / "coin_cost_data"): 1 stamina, 2 monster box, 3 friends,
// 4 map box, 5 rare draw, 6 and 7 the priest's revivals.

#include "data/MasterFields.h"

struct MasterCoinCostData {
    int id = 0;
    int cost_type = 0;
    int cost = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterCoinCostData>& fields();
};
