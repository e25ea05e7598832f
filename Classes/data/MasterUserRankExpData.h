#pragma once
// One player rank ("user" / "user_rank_exp", keyed "UR" and six digits).

#include "data/MasterFields.h"

struct MasterUserRankExpData {
    int necessary_exp = 0;
    int diff_exp = 0;
    int accumulate_exp = 0;
    int max_friend_num = 0;
    int max_stamina_num = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterUserRankExpData>& fields();
};
