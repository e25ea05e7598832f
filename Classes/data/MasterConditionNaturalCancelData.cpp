#include "data/MasterConditionNaturalCancelData.h"

const masterdata::Fields<MasterConditionNaturalCancelData>& MasterConditionNaturalCancelData::fields()
{
    using R = MasterConditionNaturalCancelData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(condition_natural_cancel_id), MASTER_FIELD(cancel_type), MASTER_FIELD(passed_turn),
        MASTER_FIELD(cancel_friend_ratio), MASTER_FIELD(cancel_enemy_ratio),
    };
    return table;
}
