#include "data/MasterItemData.h"

const masterdata::Fields<MasterItemData>& MasterItemData::fields()
{
    using R = MasterItemData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(no), MASTER_FIELD(name), MASTER_FIELD(hiragana), MASTER_FIELD(rarity),
        MASTER_FIELD(price), MASTER_FIELD(text), MASTER_FIELD(get_text), MASTER_FIELD(direct),
    };
    return table;
}
