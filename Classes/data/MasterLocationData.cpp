#include "data/MasterLocationData.h"

const masterdata::Fields<MasterLocationData>& MasterLocationData::fields()
{
    using R = MasterLocationData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name),
    };
    return table;
}
