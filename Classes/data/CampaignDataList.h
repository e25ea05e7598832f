#pragma once
// The running campaigns of the load reply ("campaigndata"), in the reply's order, with the
// remaining-time texts the scenes show. Times are Unix seconds compared as 64-bit values.

#include <cstdint>
#include <vector>

#include <picojson.h>

#include "data/CampaignData.h"
#include "data/GetExpEvenIfQuestFailedCampaignData.h"
#include "data/PowerupCampaignData.h"
#include "data/StaminaHealCampaignData.h"

class CampaignDataList {
public:
    // Replaces the list; campaigns that have not begun (server clock) are dropped.
    static void parseCampaignData(const picojson::array& list);
    static void clear();
    // The type of the area's first running campaign, -1 when none.
    static int checkCampaignType(int, int areaId, int, int64_t now, int64_t* completeDate = nullptr);
    // The area campaign's label and remaining time, or null; held by an autoreleased string.
    static const char* getCampaignText(int areaId);
    static float getCampaignStaminaRate(int areaId);
    static bool isPowerUpCampaign();
    static PowerupCampaignData getPowerUpCampaignTime();
    static bool isGetExpEvenIfQuestFailedCampaign();
    static GetExpEvenIfQuestFailedCampaignData getGetExpEvenIfQuestFailedCampaignTime();
    static float getStaminaHealCampaignRate();
    static StaminaHealCampaignData getStaminaHealCampaignTime();
    // By the device's clock: the first begun campaign of the type, or one with dates -1.
    static CampaignData getCampaignData(int type);
    static std::vector<CampaignData> getCampaignDataListForMypage();

    static std::vector<CampaignData> campaignDataList;
};
