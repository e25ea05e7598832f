#include "data/MasterQuestReleaseAreaData.h"

const masterdata::Fields<MasterQuestReleaseAreaData>& MasterQuestReleaseAreaData::fields()
{
    using R = MasterQuestReleaseAreaData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(area_id), MASTER_FIELD(unlock_type), MASTER_FIELD(release_text), MASTER_FIELD(lock_text),
        MASTER_FIELD(conditions_1), MASTER_FIELD(conditions_2), MASTER_FIELD(conditions_3),
        MASTER_FIELD(reward), MASTER_FIELD(reward_volume),
    };
    return table;
}
