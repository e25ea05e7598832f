#pragma once
// The count of one PvP or medal item.

struct ItemListData {
    int item_id = 0;
    int number = 0;
    int max_number = 0;
    bool enabled = false;
};
