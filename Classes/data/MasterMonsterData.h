#pragma once
// A monster kind of the catalogue ("character" / "monster_data", keyed by the nine-digit id).

#include <string>

#include "data/MasterFields.h"

struct MasterMonsterData {
    int id = 0;
    int no = 0;
    std::string name;
    std::string short_name;
    std::string text;
    float grow_type = 0.f;
    int rarity = 0;
    int type = 0;
    int exp = 0;
    int default_hp = 0;
    int default_mp = 0;
    int default_attack = 0;
    int default_defense = 0;
    int default_speed = 0;
    int default_intelli = 0;
    int max_level = 0;
    int max_hp = 0;
    int max_mp = 0;
    int max_attack = 0;
    int max_defense = 0;
    int max_speed = 0;
    int max_intelli = 0;
    int grow_hp = 0;
    int grow_mp = 0;
    int grow_attack = 0;
    int grow_defense = 0;
    int grow_speed = 0;
    int grow_intelli = 0;
    int attack_kind = 0;
    int fly_flag = 0;
    int skill_1 = 0;
    int skill_2 = 0;
    int skill_3 = 0;
    int skill_4 = 0;
    int skill_1_release_level = 0;
    int skill_2_release_level = 0;
    int skill_3_release_level = 0;
    int skill_4_release_level = 0;
    int property_1 = 0;
    int property_2 = 0;
    int property_3 = 0;
    int property_4 = 0;
    int property_5 = 0;
    int property_6 = 0;
    int property_1_release_level = 0;
    int property_2_release_level = 0;
    int property_3_release_level = 0;
    int property_4_release_level = 0;
    int property_5_release_level = 0;
    int property_6_release_level = 0;
    int drop_exp = 0;
    int drop_gold = 0;
    float escape_ratio = 0.f;
    float fellow_ratio = 0.f;
    int size = 0;
    int fellow_candidate_id = 0;
    int image_id = 0;
    int motion_id = 0;
    int resistance_id = 0;
    int price = 0;
    std::string get_text;
    int leader_skill = 0;
    int monster_type = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterMonsterData>& fields();
};
