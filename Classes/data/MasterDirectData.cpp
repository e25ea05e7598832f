#include "data/MasterDirectData.h"

const masterdata::Fields<MasterDirectData>& MasterDirectData::fields()
{
    using R = MasterDirectData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(direct_no), MASTER_FIELD(timing_no), MASTER_FIELD(factor_1), MASTER_FIELD(factor_2),
    };
    return table;
}
