#pragma once
// One rotating banner of the home page ("bannerdata" of the load reply).

#include <cstdint>
#include <string>

extern const char* const BANNER_DATA_ID;
extern const char* const BANNER_DATA_START_TIME;
extern const char* const BANNER_DATA_END_TIME;
extern const char* const BANNER_DATA_DL_BEFORE_STARTED;
extern const char* const BANNER_DATA_DEVICE;
extern const char* const BANNER_DATA_NEEDS_QUEST_OPENED;
extern const char* const BANNER_DATA_IMAGE_FILE;
extern const char* const BANNER_DATA_DESTINATION;

struct BannerData {
    int banner_id = 0;
    int64_t start_time = 0;  // Unix seconds
    int64_t end_time = 0;
    int dl_before_started = 0;
    int device = 0;
    int needs_quest_opened = 0;
    std::string image_file;
    // Parts separated by "@"; ":quest@<quest id>" names a quest.
    std::string destination;
};
