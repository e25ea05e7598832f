#include "data/MasterSpecialAttackSkillData.h"

const masterdata::Fields<MasterSpecialAttackSkillData>& MasterSpecialAttackSkillData::fields()
{
    using R = MasterSpecialAttackSkillData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(type), MASTER_FIELD(value_rate_1), MASTER_FIELD(value_rate_2),
        MASTER_FIELD(value_rate_3), MASTER_FIELD(value_rate_4), MASTER_FIELD(value_rate_5),
        MASTER_FIELD(value_rate_6),
    };
    return table;
}
