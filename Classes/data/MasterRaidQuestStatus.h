#pragma once
// What a raid quest needs and gives ("scenario" / "events/raid_quest_status_<event>").

#include "data/MasterFields.h"

struct MasterRaidQuestStatus {
    int quest_id = 0;
    int open_need_num = 0;
    int battle_need_num = 0;
    int boss_type = 0;
    int item_id = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterRaidQuestStatus>& fields();
};
