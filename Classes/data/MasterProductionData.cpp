#include "data/MasterProductionData.h"

const masterdata::Fields<MasterProductionData>& MasterProductionData::fields()
{
    using R = MasterProductionData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(type), MASTER_FIELD(variation),
    };
    return table;
}
