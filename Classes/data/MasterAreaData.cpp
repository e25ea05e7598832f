#include "data/MasterAreaData.h"

const masterdata::Fields<MasterAreaData>& MasterAreaData::fields()
{
    using R = MasterAreaData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(world_id), MASTER_FIELD(location_id), MASTER_FIELD(adjust_x),
        MASTER_FIELD(adjust_y), MASTER_FIELD(open_condition), MASTER_FIELD(open_value),
        MASTER_FIELD(start_time), MASTER_FIELD(end_time), MASTER_FIELD(area_difficulty),
    };
    return table;
}
