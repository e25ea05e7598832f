#pragma once
// An event area ("scenario" / "special_area_data").

#include <string>

#include "data/MasterFields.h"

struct MasterSpecialAreaData {
    std::string quest_id;
    std::string name;
    std::string area_bg_id;
    int stamina_cost = 0;
    int battle_count = 0;
    std::string direct_set_id;
    int plus_drop = 0;
    std::string gi_bt_balance;
    std::string go_bt_balance;
    std::string syo_bt_balance;
    std::string ka_bt_balance;
    std::string gu_bt_balance;
    int area_conditions = 0;
    std::string conditions_text;
    int group_01 = 0;
    int group_02 = 0;
    int group_03 = 0;
    int group_04 = 0;
    int group_05 = 0;
    int group_06 = 0;
    int group_07 = 0;
    int group_08 = 0;
    int group_09 = 0;
    int group_10 = 0;
    std::string release_area_id;
    int goal_flag = 0;
    int clear_volume = 0;
    std::string start_text;
    std::string end_text;
    std::string area_bgm;
    std::string boss_bgm;
    int area_difficulty = 0;
    int unit_probability = 0;
    int unit_probability_conditions = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterSpecialAreaData>& fields();
};
