#include "data/MasterEnemyData.h"

const masterdata::Fields<MasterEnemyData>& MasterEnemyData::fields()
{
    using R = MasterEnemyData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(enemy_id), MASTER_FIELD(enemy_name), MASTER_FIELD(mon_id), MASTER_FIELD(mon_lv),
        MASTER_FIELD(addescape_ratio), MASTER_FIELD(boss_flag), MASTER_FIELD(event_flag),
        MASTER_FIELD(fellow_lv), MASTER_FIELD(drop_gold), MASTER_FIELD(drop_exp),
        MASTER_FIELD(addfellow_ratio),
    };
    return table;
}
