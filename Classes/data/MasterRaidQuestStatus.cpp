#include "data/MasterRaidQuestStatus.h"

const masterdata::Fields<MasterRaidQuestStatus>& MasterRaidQuestStatus::fields()
{
    using R = MasterRaidQuestStatus;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(open_need_num), MASTER_FIELD(battle_need_num), MASTER_FIELD(boss_type),
        MASTER_FIELD(item_id),
    };
    return table;
}
