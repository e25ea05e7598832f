#include "data/MasterLoginBonusData.h"

const masterdata::Fields<MasterLoginBonusData>& MasterLoginBonusData::fields()
{
    using R = MasterLoginBonusData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(gold), MASTER_FIELD(friend_point), MASTER_FIELD(coin), MASTER_FIELD(monster1_id),
        MASTER_FIELD(monster2_id), MASTER_FIELD(monster3_id),
        MASTER_FIELD_AS(map_key_id, masterdata::orDefault(-1)), MASTER_FIELD(map_key_count),
    };
    return table;
}
