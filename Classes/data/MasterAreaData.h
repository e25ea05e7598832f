#pragma once
// An area of a world ("scenario" / "area_data"); times are "%Y/%m/%d %H:%M:%S" or "null".

#include <string>

#include "data/MasterFields.h"

struct MasterAreaData {
    int id = 0;
    std::string name;
    int world_id = 0;
    std::string location_id;
    int adjust_x = 0;
    int adjust_y = 0;
    int open_condition = 0;
    int open_value = 0;
    std::string start_time;
    std::string end_time;
    int area_difficulty = 0;
    int area_no = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterAreaData>& fields();
};
