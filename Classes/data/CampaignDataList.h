#pragma once
// The running campaigns of the load reply. For now only the stamina-recovery factor, which is
// 1.0 until the campaign list is read from the replies.

class CampaignDataList {
public:
    static float getStaminaHealCampaignRate();
};
