#include "data/CampaignDataList.h"

float CampaignDataList::getStaminaHealCampaignRate()
{
    return 1.0f;
}
