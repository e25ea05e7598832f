#pragma once
// One day of a login-bonus calendar ("user" / "login_bonus_daily" and "login_bonus_total").

#include "data/MasterFields.h"

struct MasterLoginBonusData {
    int day = 0;
    int gold = 0;
    int friend_point = 0;
    int coin = 0;
    int monster1_id = 0;
    int monster2_id = 0;
    int monster3_id = 0;
    int map_key_id = -1;
    int map_key_count = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterLoginBonusData>& fields();
};
