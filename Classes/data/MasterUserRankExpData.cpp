#include "data/MasterUserRankExpData.h"

const masterdata::Fields<MasterUserRankExpData>& MasterUserRankExpData::fields()
{
    using R = MasterUserRankExpData;
    static const masterdata::Fields<R> table = {
        MASTER_FIELD(necessary_exp), MASTER_FIELD(diff_exp), MASTER_FIELD(accumulate_exp),
        MASTER_FIELD(max_friend_num), MASTER_FIELD(max_stamina_num),
    };
    return table;
}
