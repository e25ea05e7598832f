#pragma once
// An area opened by the player's rank ("scenario" / "rank_release_area", keyed "RR" and six digits).

#include <string>

#include "data/MasterFields.h"

struct MasterRankReleaseAreaData {
    int release_rank = 0;
    std::string area_id;
    std::string reward;
    int reward_volume = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterRankReleaseAreaData>& fields();
};
