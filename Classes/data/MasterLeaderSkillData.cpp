#include "data/MasterLeaderSkillData.h"

const masterdata::Fields<MasterLeaderSkillData>& MasterLeaderSkillData::fields()
{
    using R = MasterLeaderSkillData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(skill_name), MASTER_FIELD(skill_description), MASTER_FIELD(kind),
        MASTER_FIELD(target_select_type), MASTER_FIELD(enemy_select_type), MASTER_FIELD(target_type1),
        MASTER_FIELD(status_type1), MASTER_FIELD(value_type1), MASTER_FIELD(value_1),
        MASTER_FIELD(target_type2), MASTER_FIELD(status_type2), MASTER_FIELD(value_type2),
        MASTER_FIELD(value_2), MASTER_FIELD(attribute_type), MASTER_FIELD(attack_type),
    };
    return table;
}
