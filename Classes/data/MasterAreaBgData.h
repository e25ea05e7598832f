#pragma once
// The 3D background of an area ("scenario" / "area_bg_data").

#include <string>

#include "data/MasterFields.h"

struct MasterAreaBgData {
    std::string name;
    int g_model_no = 0;
    int g_texture_no = 0;
    int l_model_no = 0;
    int l_texture_no = 0;
    int r_model_no = 0;
    int r_texture_no = 0;
    int b_model_no = 0;
    int b_texture_no = 0;
    int f_no = 0;
    int object_volume = 0;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterAreaBgData>& fields();
};
