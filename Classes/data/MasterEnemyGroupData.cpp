#include "data/MasterEnemyGroupData.h"

const masterdata::Fields<MasterEnemyGroupData>& MasterEnemyGroupData::fields()
{
    using R = MasterEnemyGroupData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(group_id), MASTER_FIELD(group_name), MASTER_FIELD(enemy_id1), MASTER_FIELD(enemy_id2),
        MASTER_FIELD(enemy_id3), MASTER_FIELD(enemy_id4), MASTER_FIELD(enemy_id5), MASTER_FIELD(enemy_pos1),
        MASTER_FIELD(enemy_pos2), MASTER_FIELD(enemy_pos3), MASTER_FIELD(enemy_pos4),
        MASTER_FIELD(enemy_pos5), MASTER_FIELD_AS(escape_rate, masterdata::orDefault(100)),
    };
    return table;
}
