#pragma once
// The master data's version stamp ("metadata": version, build, update).

#include <string>

#include "data/MasterFields.h"

struct MasterMetaData {
    std::string version;
    std::string build;
    std::string update;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterMetaData>& fields();
};
