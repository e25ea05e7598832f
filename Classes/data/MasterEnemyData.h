#pragma once
// An enemy ("scenario" / "enemy_data"); the two flags are JSON booleans.

#include <string>

#include "data/MasterFields.h"

struct MasterEnemyData {
    int enemy_id = 0;
    std::string enemy_name;
    int mon_id = 0;
    int mon_lv = 0;
    int addescape_ratio = 0;
    bool boss_flag = false;
    bool event_flag = false;
    int fellow_lv = 0;
    int drop_gold = 0;
    int drop_exp = 0;
    int addfellow_ratio = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterEnemyData>& fields();
};
