#include "data/MasterMetaData.h"

const masterdata::Fields<MasterMetaData>& MasterMetaData::fields()
{
    using R = MasterMetaData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(version), MASTER_FIELD(build), MASTER_FIELD(update),
    };
    return table;
}
