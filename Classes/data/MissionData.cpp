#include "data/MissionData.h"

const masterdata::Fields<MissionData>& MissionData::fields()
{
    using R = MissionData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(quest_id), MASTER_FIELD(sort_no), MASTER_FIELD(mission_type),
        MASTER_FIELD(mission_condition_1), MASTER_FIELD(mission_condition_2),
        MASTER_FIELD(mission_condition_3), MASTER_FIELD(mission_reward_id),
    };
    return table;
}

bool MissionData::operator<(const MissionData& other) const
{
    if (sort_no != other.sort_no) {
        return sort_no < other.sort_no;
    }
    return mission_type < other.mission_type;
}
