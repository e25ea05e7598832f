#include "data/MasterRaidOption.h"

const masterdata::Fields<MasterRaidOption>& MasterRaidOption::fields()
{
    using R = MasterRaidOption;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(event_item_id), MASTER_FIELD(cheer_bonus_num), MASTER_FIELD(special_cheer_bonus_num),
        MASTER_FIELD(default_bg), MASTER_FIELD(raid_top_bgm),
    };
    return table;
}
