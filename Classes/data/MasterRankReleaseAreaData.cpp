#include "data/MasterRankReleaseAreaData.h"

const masterdata::Fields<MasterRankReleaseAreaData>& MasterRankReleaseAreaData::fields()
{
    using R = MasterRankReleaseAreaData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(release_rank), MASTER_FIELD(area_id), MASTER_FIELD(reward), MASTER_FIELD(reward_volume),
    };
    return table;
}
