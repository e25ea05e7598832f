#include "data/MasterConditionMessageData.h"

const masterdata::Fields<MasterConditionMessageData>& MasterConditionMessageData::fields()
{
    using R = MasterConditionMessageData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(condition_start_message), MASTER_FIELD(condition_continue_message),
        MASTER_FIELD(condition_end_message),
    };
    return table;
}
