#pragma once
// One asset pack of the asset list.

#include <string>

struct AssetsDataElement {
    std::string tag;      // names the pack in the asset-version store and its temporary file
    unsigned version = 0;
    std::string file;     // the pack's name on the server: a format that takes the part number
    unsigned size = 0;    // total bytes
    std::string outpath;  // optional
    int pack = 0;         // the pack group (optional, 0)
    std::string url;      // the part last requested
};
