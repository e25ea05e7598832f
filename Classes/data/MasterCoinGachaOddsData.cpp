#include "data/MasterCoinGachaOddsData.h"

const masterdata::Fields<MasterCoinGachaOddsData>& MasterCoinGachaOddsData::fields()
{
    using R = MasterCoinGachaOddsData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(card_name), MASTER_FIELD_AS(relative_odds, masterdata::kNumberText),
        MASTER_FIELD_AS(absolute_odds, masterdata::kNumberText), MASTER_FIELD(total_abs_odds),
        MASTER_FIELD(rarity), MASTER_FIELD(rank),
    };
    return table;
}
