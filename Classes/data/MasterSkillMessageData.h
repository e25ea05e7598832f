#pragma once
// The battle texts of a skill ("character" / "skill_message_data").

#include <string>

#include "data/MasterFields.h"

struct MasterSkillMessageData {
    int id = 0;
    std::string before_message;
    std::string after_message;
    std::string miss_message;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterSkillMessageData>& fields();
};
