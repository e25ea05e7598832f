#pragma once
// A battle character of the newer character table ("character" / "character_data"); regions is a bit set
// built from "region_1" and "region_2".

#include <string>

#include "data/MasterFields.h"

struct MasterCharacterData {
    int no = 0;
    int library_flag = 0;
    int enemy_only = 0;
    std::string name;
    std::string crown_word;
    std::string hiragana;
    int rarity = 0;
    int type_1 = 0;
    int type_2 = 0;
    int grow_type = 0;
    int cost = 0;
    int regions = 0;
    int size = 0;
    int gauge = 0;
    int price = 0;
    int exp = 0;
    int skill_exp = 0;
    int hp_grow_type = 0;
    int atk_grow_type = 0;
    int heal_grow_type = 0;
    int max_level = 0;
    std::string skill_id;
    std::string leader_skill_id;
    int default_hp = 0;
    int default_atk = 0;
    int default_heal = 0;
    int max_hp = 0;
    int max_atk = 0;
    int max_heal = 0;
    std::string text;
    int cutin = 0;
    int offset_position = 0;
    int offset_position_x = 0;
    int offset_position_y = 0;
    std::string voice;
    std::string composition_voice;
    std::string greet_voice;
    std::string get_item;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterCharacterData>& fields();
};
