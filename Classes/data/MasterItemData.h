#pragma once
// An item ("character" / "item_data").

#include <string>

#include "data/MasterFields.h"

struct MasterItemData {
    int no = 0;
    std::string name;
    std::string hiragana;
    int rarity = 0;
    int price = 0;
    std::string text;
    std::string get_text;
    int direct = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterItemData>& fields();
};
