#pragma once
// A gem pack sold through the store ("user" / "product_data_android").

#include <string>

#include "data/MasterFields.h"

struct MasterProductData {
    std::string name;
    std::string store_product_id;
    int volume = 0;
    int free_volume = 0;
    double price = 0.0;
    std::string text;

    // The fields read from the record's keys.
    static const masterdata::Fields<MasterProductData>& fields();
};
