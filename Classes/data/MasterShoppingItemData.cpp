#include "data/MasterShoppingItemData.h"

const masterdata::Fields<MasterShoppingItemData>& MasterShoppingItemData::fields()
{
    using R = MasterShoppingItemData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(price), MASTER_FIELD(uri),
    };
    return table;
}
