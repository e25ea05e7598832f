#pragma once
// The options of a raid event ("scenario" / "events/raid_event_option_<event>").

#include <string>

#include "data/MasterFields.h"

struct MasterRaidOption {
    int event_item_id = 0;
    int cheer_bonus_num = 0;
    int special_cheer_bonus_num = 0;
    std::string default_bg;
    std::string raid_top_bgm;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterRaidOption>& fields();
};
