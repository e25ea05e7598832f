#pragma once
// An item of the in-game store ("user" / "store_data"); the name is not in the table.

#include <string>

#include "data/MasterFields.h"

struct MasterShoppingItemData {
    std::string name;
    int id = 0;
    int price = 0;
    std::string uri;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterShoppingItemData>& fields();
};
