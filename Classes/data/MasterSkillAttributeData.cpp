#include "data/MasterSkillAttributeData.h"

const masterdata::Fields<MasterSkillAttributeData>& MasterSkillAttributeData::fields()
{
    using R = MasterSkillAttributeData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(attribute_name), MASTER_FIELD(attribute_description),
    };
    return table;
}
