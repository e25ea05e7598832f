#pragma once
// A staging set: up to ten staging ids ("scenario" / "direct_set_data").

#include <string>

#include "data/MasterFields.h"

struct MasterDirectSetData {
    std::string direct_id_1;
    std::string direct_id_2;
    std::string direct_id_3;
    std::string direct_id_4;
    std::string direct_id_5;
    std::string direct_id_6;
    std::string direct_id_7;
    std::string direct_id_8;
    std::string direct_id_9;
    std::string direct_id_10;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterDirectSetData>& fields();
};
