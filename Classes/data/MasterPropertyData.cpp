#include "data/MasterPropertyData.h"

const masterdata::Fields<MasterPropertyData>& MasterPropertyData::fields()
{
    using R = MasterPropertyData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(property_name), MASTER_FIELD(property_value_1), MASTER_FIELD(value_type_1),
        MASTER_FIELD(property_value_2), MASTER_FIELD(value_type_2),
    };
    return table;
}
