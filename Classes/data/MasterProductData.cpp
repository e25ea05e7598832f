#include "data/MasterProductData.h"

const masterdata::Fields<MasterProductData>& MasterProductData::fields()
{
    using R = MasterProductData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(store_product_id), MASTER_FIELD(volume), MASTER_FIELD(free_volume),
        MASTER_FIELD(price), MASTER_FIELD(text),
    };
    return table;
}
