#pragma once
// One owned item (save section "item", keyed by inventory id "%04d").

#include <string>

struct SaveItemData {
    std::string serialid = "null";
    bool favorite = false;
    bool getnew = false;
    int gettime = 0;
};
