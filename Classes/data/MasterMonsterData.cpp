#include "data/MasterMonsterData.h"

const masterdata::Fields<MasterMonsterData>& MasterMonsterData::fields()
{
    using R = MasterMonsterData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(no), MASTER_FIELD(name), MASTER_FIELD(short_name),
        MASTER_FIELD_AS(text, masterdata::kKeep), MASTER_FIELD(grow_type), MASTER_FIELD(rarity),
        MASTER_FIELD(type), MASTER_FIELD(exp), MASTER_FIELD(default_hp), MASTER_FIELD(default_mp),
        MASTER_FIELD(default_attack), MASTER_FIELD(default_defense), MASTER_FIELD(default_speed),
        MASTER_FIELD(default_intelli), MASTER_FIELD(max_level), MASTER_FIELD(max_hp), MASTER_FIELD(max_mp),
        MASTER_FIELD(max_attack), MASTER_FIELD(max_defense), MASTER_FIELD(max_speed),
        MASTER_FIELD(max_intelli), MASTER_FIELD(grow_hp), MASTER_FIELD(grow_mp), MASTER_FIELD(grow_attack),
        MASTER_FIELD(grow_defense), MASTER_FIELD(grow_speed), MASTER_FIELD(grow_intelli),
        MASTER_FIELD(attack_kind), MASTER_FIELD(fly_flag), MASTER_FIELD(skill_1), MASTER_FIELD(skill_2),
        MASTER_FIELD(skill_3), MASTER_FIELD(skill_4), MASTER_FIELD(skill_1_release_level),
        MASTER_FIELD(skill_2_release_level), MASTER_FIELD(skill_3_release_level),
        MASTER_FIELD(skill_4_release_level), MASTER_FIELD(property_1), MASTER_FIELD(property_2),
        MASTER_FIELD(property_3), MASTER_FIELD(property_4), MASTER_FIELD(property_5),
        MASTER_FIELD(property_6), MASTER_FIELD(property_1_release_level),
        MASTER_FIELD(property_2_release_level), MASTER_FIELD(property_3_release_level),
        MASTER_FIELD(property_4_release_level), MASTER_FIELD(property_5_release_level),
        MASTER_FIELD(property_6_release_level), MASTER_FIELD(drop_exp), MASTER_FIELD(drop_gold),
        MASTER_FIELD(escape_ratio), MASTER_FIELD(fellow_ratio), MASTER_FIELD(size),
        MASTER_FIELD(fellow_candidate_id), MASTER_FIELD(image_id), MASTER_FIELD(motion_id),
        MASTER_FIELD(resistance_id), MASTER_FIELD(price), MASTER_FIELD_AS(get_text, masterdata::kKeep),
        MASTER_FIELD_AS(leader_skill, masterdata::orDefault(-1)), MASTER_FIELD(monster_type),
    };
    return table;
}
