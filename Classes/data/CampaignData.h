#pragma once
// One campaign of the load reply ("campaigndata").

#include <cstdint>
#include <string>

struct CampaignData {
    int64_t commence_date = 0;
    int64_t complete_date = 0;
    int area_id = 0;
    int type = 0;
    bool active = false;
    int remainCount = 0;      // remaining time in units of remainText
    std::string remainText;   // the localised remaining-time format (one integer)
    std::string popupFile;    // the campaign pop-up's scene file
    float rate = 1.0f;
    bool visible = false;
};
