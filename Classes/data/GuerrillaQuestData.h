#pragma once
// A guerrilla quest: an area opened for a while (Unix seconds, both ends included).

#include <cstdint>

struct GuerrillaQuestData {
    int64_t commence_date = 0;
    int64_t complete_date = 0;
    int area_id = 0;
};
