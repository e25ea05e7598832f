#include "data/MasterCharacterData.h"

const masterdata::Fields<MasterCharacterData>& MasterCharacterData::fields()
{
    using R = MasterCharacterData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(no), MASTER_FIELD(library_flag), MASTER_FIELD(enemy_only), MASTER_FIELD(name),
        MASTER_FIELD(crown_word), MASTER_FIELD(hiragana), MASTER_FIELD(rarity), MASTER_FIELD(type_1),
        MASTER_FIELD(type_2), MASTER_FIELD_AS(grow_type, masterdata::kFloatToInt), MASTER_FIELD(cost),
        MASTER_FIELD(size), MASTER_FIELD(gauge), MASTER_FIELD(price), MASTER_FIELD(exp),
        MASTER_FIELD(skill_exp), MASTER_FIELD(hp_grow_type), MASTER_FIELD(atk_grow_type),
        MASTER_FIELD(heal_grow_type), MASTER_FIELD(max_level), MASTER_FIELD(skill_id),
        MASTER_FIELD(leader_skill_id), MASTER_FIELD(default_hp), MASTER_FIELD(default_atk),
        MASTER_FIELD(default_heal), MASTER_FIELD(max_hp), MASTER_FIELD(max_atk), MASTER_FIELD(max_heal),
        MASTER_FIELD(text), MASTER_FIELD(cutin), MASTER_FIELD(offset_position),
        MASTER_FIELD(offset_position_x), MASTER_FIELD(offset_position_y), MASTER_FIELD(voice),
        MASTER_FIELD(composition_voice), MASTER_FIELD(greet_voice), MASTER_FIELD(get_item),
    };
    return table;
}
