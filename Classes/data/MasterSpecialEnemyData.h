#pragma once
// An event enemy ("scenario" / "special_enemy_data") with five skill slots.

#include <string>

#include "data/MasterFields.h"

struct MasterSpecialEnemyData {
    std::string name;
    std::string base_id;
    int attack_turn = 0;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int exp = 0;
    int drop_coin = 0;
    std::string drop_treasure;
    std::string drop_character;
    std::string drop_item;
    int drop_level = 0;
    std::string boss_voice;
    std::string skill_id_01;
    int skill_conditions_01 = 0;
    int skill_rate_01 = 0;
    std::string skill_id_02;
    int skill_conditions_02 = 0;
    int skill_rate_02 = 0;
    std::string skill_id_03;
    int skill_conditions_03 = 0;
    int skill_rate_03 = 0;
    std::string skill_id_04;
    int skill_conditions_04 = 0;
    int skill_rate_04 = 0;
    std::string skill_id_05;
    int skill_conditions_05 = 0;
    int skill_rate_05 = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterSpecialEnemyData>& fields();
};
