#include "data/MasterAreaBgData.h"

const masterdata::Fields<MasterAreaBgData>& MasterAreaBgData::fields()
{
    using R = MasterAreaBgData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(g_model_no), MASTER_FIELD(g_texture_no), MASTER_FIELD(l_model_no),
        MASTER_FIELD(l_texture_no), MASTER_FIELD(r_model_no), MASTER_FIELD(r_texture_no),
        MASTER_FIELD(b_model_no), MASTER_FIELD(b_texture_no), MASTER_FIELD(f_no), MASTER_FIELD(object_volume),
    };
    return table;
}
