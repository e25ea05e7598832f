#pragma once
// The counts of the PvP and medal items.

#include <vector>

#include <picojson.h>

#include "data/ItemListData.h"

class ItemListDataList {
public:
    static void parseItemListData(const picojson::array& list);  // replaces
    static void clear();
    static int getItemCount(int itemId);  // 0 when absent
    static void setItemCount(int itemId, int n);  // existing items only
    // Adds the number to an existing item, else appends the record.
    static void setItem(const ItemListData& item);
    static bool isItemTicketKindsMulti() { return false; }

    static std::vector<ItemListData> itemList;
};
