#include "data/MasterQuestItemData.h"

const masterdata::Fields<MasterQuestItemData>& MasterQuestItemData::fields()
{
    using R = MasterQuestItemData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(image_id), MASTER_FIELD(message), MASTER_FIELD(description),
        MASTER_FIELD(iconNo), MASTER_FIELD(type), MASTER_FIELD(gold),
    };
    return table;
}
