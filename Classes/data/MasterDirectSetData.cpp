#include "data/MasterDirectSetData.h"

const masterdata::Fields<MasterDirectSetData>& MasterDirectSetData::fields()
{
    using R = MasterDirectSetData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(direct_id_1), MASTER_FIELD(direct_id_2), MASTER_FIELD(direct_id_3),
        MASTER_FIELD(direct_id_4), MASTER_FIELD(direct_id_5), MASTER_FIELD(direct_id_6),
        MASTER_FIELD(direct_id_7), MASTER_FIELD(direct_id_8), MASTER_FIELD(direct_id_9),
        MASTER_FIELD(direct_id_10),
    };
    return table;
}
