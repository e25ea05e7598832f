#pragma once
// The campaign that pays experience even when a quest fails.

#include <string>

struct GetExpEvenIfQuestFailedCampaignData {
    bool active = false;
    int remainCount = 0;
    std::string remainText;
    std::string popupFile;
    bool visible = false;
};
