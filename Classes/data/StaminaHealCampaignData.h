#pragma once
// The running stamina-recovery campaign with its current rate.

#include <string>

struct StaminaHealCampaignData {
    bool active = false;
    int remainCount = 0;
    std::string remainText;
    std::string popupFile;
    float rate = 1.0f;
};
