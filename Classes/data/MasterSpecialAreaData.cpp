#include "data/MasterSpecialAreaData.h"

const masterdata::Fields<MasterSpecialAreaData>& MasterSpecialAreaData::fields()
{
    using R = MasterSpecialAreaData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(quest_id), MASTER_FIELD(name), MASTER_FIELD(area_bg_id), MASTER_FIELD(stamina_cost),
        MASTER_FIELD(battle_count), MASTER_FIELD(direct_set_id), MASTER_FIELD(plus_drop),
        MASTER_FIELD(gi_bt_balance), MASTER_FIELD(go_bt_balance), MASTER_FIELD(syo_bt_balance),
        MASTER_FIELD(ka_bt_balance), MASTER_FIELD(gu_bt_balance), MASTER_FIELD(area_conditions),
        MASTER_FIELD(conditions_text), MASTER_FIELD(group_01), MASTER_FIELD(group_02), MASTER_FIELD(group_03),
        MASTER_FIELD(group_04), MASTER_FIELD(group_05), MASTER_FIELD(group_06), MASTER_FIELD(group_07),
        MASTER_FIELD(group_08), MASTER_FIELD(group_09), MASTER_FIELD(group_10), MASTER_FIELD(release_area_id),
        MASTER_FIELD(goal_flag), MASTER_FIELD(clear_volume), MASTER_FIELD(start_text), MASTER_FIELD(end_text),
        MASTER_FIELD(area_bgm), MASTER_FIELD(boss_bgm), MASTER_FIELD(area_difficulty),
        MASTER_FIELD(unit_probability), MASTER_FIELD(unit_probability_conditions),
    };
    return table;
}
