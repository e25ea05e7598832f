#pragma once
// A magic-map quest ("scenario" / "extra_data").

#include <string>

#include "data/MasterFields.h"

struct MasterExtraQuestData {
    std::string name;
    std::string necessary;
    int rarity = 0;
    int quest_id = 0;
    int monster_id = 0;
    int image_id = 0;
    int exp = 0;
    int sale_price = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterExtraQuestData>& fields();
};
