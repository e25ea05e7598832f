#include "data/MasterQuestTreasureData.h"

const masterdata::Fields<MasterQuestTreasureData>& MasterQuestTreasureData::fields()
{
    using R = MasterQuestTreasureData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(coin),
    };
    return table;
}
