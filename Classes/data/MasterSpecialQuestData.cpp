#include "data/MasterSpecialQuestData.h"

const masterdata::Fields<MasterSpecialQuestData>& MasterSpecialQuestData::fields()
{
    using R = MasterSpecialQuestData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(type), MASTER_FIELD(story_type), MASTER_FIELD(location_id),
        MASTER_FIELD(release), MASTER_FIELD(release_value), MASTER_FIELD(start_time), MASTER_FIELD(end_time),
        MASTER_FIELD(quest_difficulty),
    };
    return table;
}
