#pragma once
// An item found in quests ("character" / "quest_item_data").

#include <string>

#include "data/MasterFields.h"

struct MasterQuestItemData {
    int id = 0;
    std::string name;
    int image_id = 0;
    std::string message;
    std::string description;
    int iconNo = 0;
    std::string type;
    int gold = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterQuestItemData>& fields();
};
