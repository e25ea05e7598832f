#include "data/MasterSkillMessageData.h"

const masterdata::Fields<MasterSkillMessageData>& MasterSkillMessageData::fields()
{
    using R = MasterSkillMessageData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(before_message), MASTER_FIELD(after_message), MASTER_FIELD(miss_message),
    };
    return table;
}
