#pragma once
// A skill ("character" / "skill_data"). id_class and id_group are parts of the id; check_type holds
// the flags "check_type_1" to "check_type_26". The defaults are the values of a reset.

#include <string>

#include "data/MasterFields.h"

struct MasterSkillData {
    int id = 0;
    int id_class = 1;
    int apparent_skill_type = 0;
    int id_group = 6;
    std::string skill_name;
    std::string skill_description;
    std::string sound;
    int effect_id = 0;
    unsigned effect_type = 0;
    unsigned effect_type_for_friend = 0;
    int rank_up_rate = 0;
    int rank_up_id = 0;
    int original_id = 0;
    int use_mp = 0;
    unsigned use_mp_type = 0;
    unsigned target_select_type = 0;
    unsigned duplicate = 0;
    int exec_count_min = 0;
    int exec_count_max = 0;
    unsigned sacrifice_type = 0;
    int sacrifice_value = 0;
    int attribute_group = 0;
    int attribute_priority = 0;
    int skill_location = 0;
    int skill_having_1 = 0;
    int skill_having_2 = 0;
    unsigned effect_position = 0;
    int special_attack_id = 0;
    int attribute_1 = 0;
    int min_int_1 = 0;
    int max_int_1 = 0;
    int value_friend_1 = 0;
    int value_enemy_1 = 0;
    int value_friend_1_max = 0;
    int value_enemy_1_max = 0;
    unsigned value_type_1 = 0;
    int success_rate_1 = 0;
    int condition_id_1 = 0;
    unsigned process_type_1 = 0;
    int process_id_1 = 0;
    int attribute_2 = 0;
    int min_int_2 = 0;
    int max_int_2 = 0;
    int value_friend_2 = 0;
    int value_enemy_2 = 0;
    int value_friend_2_max = 0;
    int value_enemy_2_max = 0;
    unsigned value_type_2 = 0;
    int success_rate_2 = 0;
    int valid_turn_min_2 = 0;
    int valid_turn_max_2 = 0;
    int condition_id_2 = 0;
    unsigned process_type_2 = 0;
    int process_id_2 = 0;
    int resistance_pattern_1 = 0;
    int resistance_pattern_2 = 0;
    int skill_message_id = 0;
    unsigned available_type = 0;
    int bg_color = 1;
    static constexpr int kCheckTypes = 26;
    unsigned char check_type[kCheckTypes] = {};

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterSkillData>& fields();
};
