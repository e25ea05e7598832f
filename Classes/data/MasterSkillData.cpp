#include "data/MasterSkillData.h"

const masterdata::Fields<MasterSkillData>& MasterSkillData::fields()
{
    using R = MasterSkillData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(apparent_skill_type), MASTER_FIELD(skill_name), MASTER_FIELD(skill_description),
        MASTER_FIELD(sound), MASTER_FIELD(effect_id), MASTER_FIELD(effect_type),
        MASTER_FIELD(effect_type_for_friend), MASTER_FIELD(rank_up_rate), MASTER_FIELD(rank_up_id),
        MASTER_FIELD(original_id), MASTER_FIELD(use_mp), MASTER_FIELD(use_mp_type),
        MASTER_FIELD(target_select_type), MASTER_FIELD(duplicate), MASTER_FIELD(exec_count_min),
        MASTER_FIELD(exec_count_max), MASTER_FIELD(sacrifice_type), MASTER_FIELD(sacrifice_value),
        MASTER_FIELD(attribute_group), MASTER_FIELD(attribute_priority), MASTER_FIELD(skill_location),
        MASTER_FIELD(skill_having_1), MASTER_FIELD(skill_having_2), MASTER_FIELD(effect_position),
        MASTER_FIELD(special_attack_id), MASTER_FIELD(attribute_1), MASTER_FIELD(min_int_1),
        MASTER_FIELD(max_int_1), MASTER_FIELD(value_friend_1), MASTER_FIELD(value_enemy_1),
        MASTER_FIELD(value_friend_1_max), MASTER_FIELD(value_enemy_1_max), MASTER_FIELD(value_type_1),
        MASTER_FIELD(success_rate_1), MASTER_FIELD(condition_id_1), MASTER_FIELD(process_type_1),
        MASTER_FIELD(process_id_1), MASTER_FIELD(attribute_2), MASTER_FIELD(min_int_2),
        MASTER_FIELD(max_int_2), MASTER_FIELD(value_friend_2), MASTER_FIELD(value_enemy_2),
        MASTER_FIELD(value_friend_2_max), MASTER_FIELD(value_enemy_2_max), MASTER_FIELD(value_type_2),
        MASTER_FIELD(success_rate_2), MASTER_FIELD(valid_turn_min_2), MASTER_FIELD(valid_turn_max_2),
        MASTER_FIELD(condition_id_2), MASTER_FIELD(process_type_2), MASTER_FIELD(process_id_2),
        MASTER_FIELD(resistance_pattern_1), MASTER_FIELD(resistance_pattern_2),
        MASTER_FIELD(skill_message_id), MASTER_FIELD(available_type),
        MASTER_FIELD_AS(bg_color, masterdata::orDefault(1)),
    };
    return table;
}
