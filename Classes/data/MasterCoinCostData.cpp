#include "data/MasterCoinCostData.h"

const masterdata::Fields<MasterCoinCostData>& MasterCoinCostData::fields()
{
    using R = MasterCoinCostData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(cost_type), MASTER_FIELD(cost),
    };
    return table;
}
