#pragma once
// A quest of an area ("scenario" / "quest_data").

#include <string>

#include "data/MasterFields.h"

struct MasterQuestData {
    std::string name;
    int area_id = 0;
    int id = 0;
    int next_floor = 0;
    std::string location_id;
    int adjust_x = 0;
    int adjust_y = 0;
    int stamina_cost = 0;
    int quest_difficulty = 0;
    std::string battle_bg_image;
    std::string boss_battle_bg_image;
    int open_quest_id = 0;
    std::string start_text;
    std::string end_text;
    int ex_category = 0;
    int ex_value = 0;
    int rebirth_max_count = 0;
    std::string floor_name;
    int quest_no = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterQuestData>& fields();
};
