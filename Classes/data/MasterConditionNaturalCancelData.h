#pragma once
// When a condition wears off by itself ("character" / "condition_natural_cancel_data").

#include "data/MasterFields.h"

struct MasterConditionNaturalCancelData {
    int condition_natural_cancel_id = 0;
    int cancel_type = 0;
    int passed_turn = 0;
    int cancel_friend_ratio = 0;
    int cancel_enemy_ratio = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterConditionNaturalCancelData>& fields();
};
