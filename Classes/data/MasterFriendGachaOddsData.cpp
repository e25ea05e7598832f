#include "data/MasterFriendGachaOddsData.h"

const masterdata::Fields<MasterFriendGachaOddsData>& MasterFriendGachaOddsData::fields()
{
    using R = MasterFriendGachaOddsData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(card_name), MASTER_FIELD(relative_odds), MASTER_FIELD(absolute_odds),
        MASTER_FIELD(total_abs_odds), MASTER_FIELD(rarity), MASTER_FIELD(rank),
    };
    return table;
}
