#pragma once
// The battle texts of a condition ("character" / "condition_message_data").

#include <string>

#include "data/MasterFields.h"

struct MasterConditionMessageData {
    int id = 0;
    std::string condition_start_message;
    std::string condition_continue_message;
    std::string condition_end_message;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterConditionMessageData>& fields();
};
