#pragma once
// An enemy group with up to five enemies and their positions ("scenario" / "group_data").

#include <string>

#include "data/MasterFields.h"

struct MasterEnemyGroupData {
    int group_id = 0;
    std::string group_name;
    int enemy_id1 = 0;
    int enemy_id2 = 0;
    int enemy_id3 = 0;
    int enemy_id4 = 0;
    int enemy_id5 = 0;
    int enemy_pos1 = 0;
    int enemy_pos2 = 0;
    int enemy_pos3 = 0;
    int enemy_pos4 = 0;
    int enemy_pos5 = 0;
    int escape_rate = 100;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterEnemyGroupData>& fields();
};
