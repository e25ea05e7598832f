#include "data/MasterBattlePattenData.h"

const masterdata::Fields<MasterBattlePattenData>& MasterBattlePattenData::fields()
{
    using R = MasterBattlePattenData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(group), MASTER_FIELD(probability), MASTER_FIELD(placement), MASTER_FIELD(boss_voice_id),
        MASTER_FIELD(character_drop_total), MASTER_FIELD(item_drop_total), MASTER_FIELD(treasure_drop_total),
        MASTER_FIELD(enemy_01), MASTER_FIELD(character_drop_01), MASTER_FIELD(item_drop_01),
        MASTER_FIELD(treasure_drop_01), MASTER_FIELD(enemy_02), MASTER_FIELD(character_drop_02),
        MASTER_FIELD(item_drop_02), MASTER_FIELD(treasure_drop_02), MASTER_FIELD(enemy_03),
        MASTER_FIELD(character_drop_03), MASTER_FIELD(item_drop_03), MASTER_FIELD(treasure_drop_03),
        MASTER_FIELD(enemy_04), MASTER_FIELD(character_drop_04), MASTER_FIELD(item_drop_04),
        MASTER_FIELD(treasure_drop_04), MASTER_FIELD(enemy_05), MASTER_FIELD(character_drop_05),
        MASTER_FIELD(item_drop_05), MASTER_FIELD(treasure_drop_05),
    };
    return table;
}
