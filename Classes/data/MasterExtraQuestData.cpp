#include "data/MasterExtraQuestData.h"

const masterdata::Fields<MasterExtraQuestData>& MasterExtraQuestData::fields()
{
    using R = MasterExtraQuestData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(name), MASTER_FIELD(necessary), MASTER_FIELD(rarity), MASTER_FIELD(quest_id),
        MASTER_FIELD(monster_id), MASTER_FIELD(image_id), MASTER_FIELD(exp), MASTER_FIELD(sale_price),
    };
    return table;
}
