#include "data/MasterConditionData.h"

const masterdata::Fields<MasterConditionData>& MasterConditionData::fields()
{
    using R = MasterConditionData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(condition_type), MASTER_FIELD(process_id), MASTER_FIELD(use_effect),
        MASTER_FIELD(condition_name), MASTER_FIELD(condition_level_min), MASTER_FIELD(condition_level_max),
        MASTER_FIELD(cancel_type), MASTER_FIELD(cancel_timing), MASTER_FIELD(stop_motion),
        MASTER_FIELD(valid_turn_min), MASTER_FIELD(valid_turn_max), MASTER_FIELD(consume_turn),
        MASTER_FIELD(is_died_cancel), MASTER_FIELD(condition_message_id), MASTER_FIELD(friend_effect_id),
        MASTER_FIELD(enemy_effect_id), MASTER_FIELD(priority), MASTER_FIELD(effect_position),
    };
    return table;
}
