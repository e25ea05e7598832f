#include "data/MasterRaidSchedule.h"

const masterdata::Fields<MasterRaidSchedule>& MasterRaidSchedule::fields()
{
    using R = MasterRaidSchedule;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(event_id), MASTER_FIELD(area_id), MASTER_FIELD(raid_battle_area_id),
        MASTER_FIELD(start_time), MASTER_FIELD(end_time),
    };
    return table;
}
