#include "data/MissionRewardData.h"

const masterdata::Fields<MissionRewardData>& MissionRewardData::fields()
{
    using R = MissionRewardData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(reward_type), MASTER_FIELD(reward_id), MASTER_FIELD(reward_count),
        MASTER_FIELD(reward_lv), MASTER_FIELD(reward_exp), MASTER_FIELD(reward_plus_hp),
        MASTER_FIELD(reward_plus_mp), MASTER_FIELD(reward_plus_atk), MASTER_FIELD(reward_plus_def),
        MASTER_FIELD(reward_plus_spd),
    };
    return table;
}

bool MissionRewardData::operator<(const MissionRewardData& other) const
{
    if (id != other.id) {
        return id < other.id;
    }
    return reward_type < other.reward_type;
}
