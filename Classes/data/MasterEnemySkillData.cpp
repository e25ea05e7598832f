#include "data/MasterEnemySkillData.h"

const masterdata::Fields<MasterEnemySkillData>& MasterEnemySkillData::fields()
{
    using R = MasterEnemySkillData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(text), MASTER_FIELD(display), MASTER_FIELD(production_id),
        MASTER_FIELD(kind), MASTER_FIELD(composition_kind), MASTER_FIELD(region_1), MASTER_FIELD(region_2),
        MASTER_FIELD(type_1), MASTER_FIELD(type_2), MASTER_FIELD(use_turn), MASTER_FIELD(max_level),
        MASTER_FIELD(skill_grow_type), MASTER_FIELD(turn), MASTER_FIELD(conditions),
        MASTER_FIELD(magnification_1), MASTER_FIELD(magnification_2), MASTER_FIELD(value),
    };
    return table;
}
