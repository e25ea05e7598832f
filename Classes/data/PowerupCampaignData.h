#pragma once
// The running power-up campaign as the power-up scenes show it.

#include <string>

struct PowerupCampaignData {
    bool active = false;
    int remainCount = 0;
    std::string remainText;
    std::string popupFile;
};
