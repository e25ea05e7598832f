#include "data/MasterSpecialEnemyData.h"

const masterdata::Fields<MasterSpecialEnemyData>& MasterSpecialEnemyData::fields()
{
    using R = MasterSpecialEnemyData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(base_id), MASTER_FIELD(attack_turn), MASTER_FIELD(hp),
        MASTER_FIELD(atk), MASTER_FIELD(def), MASTER_FIELD(exp), MASTER_FIELD(drop_coin),
        MASTER_FIELD(drop_treasure), MASTER_FIELD(drop_character), MASTER_FIELD(drop_item),
        MASTER_FIELD(drop_level), MASTER_FIELD(boss_voice), MASTER_FIELD(skill_id_01),
        MASTER_FIELD(skill_conditions_01), MASTER_FIELD(skill_rate_01), MASTER_FIELD(skill_id_02),
        MASTER_FIELD(skill_conditions_02), MASTER_FIELD(skill_rate_02), MASTER_FIELD(skill_id_03),
        MASTER_FIELD(skill_conditions_03), MASTER_FIELD(skill_rate_03), MASTER_FIELD(skill_id_04),
        MASTER_FIELD(skill_conditions_04), MASTER_FIELD(skill_rate_04), MASTER_FIELD(skill_id_05),
        MASTER_FIELD(skill_conditions_05), MASTER_FIELD(skill_rate_05),
    };
    return table;
}
