// The campaign, challenger and ranking layouts of the PvP menus, their enabled-ness at the
// server clock of the last updateServerTime, and the ranking period.

#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "data/KvHttpResponseData.h"

void PvpSetupManager::createCampaignLayoutList_(std::vector<pvpcampaignlayout>& list, const std::string& key,
                                                const KvHttpResponseData& reply, bool isChallenger)
{
    picojson::array layouts;
    reply.getArrayObject(layouts, key);
    const bool ranking = key == "rankinglayout";
    for (const picojson::value& element : layouts) {
        const picojson::object& config = JsonRead::object(element, "config");
        pvpcampaignlayout layout;
        if (!isChallenger) {
            layout.bannerFile = "images/layout/" + JsonRead::str(config, "banner_name") + ".png";
            layout.description = JsonRead::str(config, "description");
        }
        if (ranking) {
            layout.howtoplayFile = "images/layout/" + JsonRead::str(config, "howtoplay_banner_file");
            layout.calcCompleteTime = JsonRead::num64(config, "calc_complete_date");
        }
        layout.popupFile = "interface/sceneparts/" + JsonRead::str(config, "icon_name") + ".ccbi";
        layout.campaignId = JsonRead::num(config, "campaign_id");
        layout.startTime = JsonRead::num64(config, "commence_date");
        layout.endTime = JsonRead::num64(config, "complete_date");
        list.push_back(layout);
    }
}

void PvpSetupManager::setCampaignLayoutList(const KvHttpResponseData& reply)
{
    createCampaignLayoutList_(campaignLayoutList, "campaignlayout", reply, false);
}

void PvpSetupManager::setChallengeLayoutList(const KvHttpResponseData& reply)
{
    createCampaignLayoutList_(challengeLayoutList, "challengerlayout", reply, true);
}

void PvpSetupManager::setRankingLayoutList(const KvHttpResponseData& reply)
{
    createCampaignLayoutList_(rankingLayoutList, "rankinglayout", reply, false);
}

bool PvpSetupManager::isEnabledLayout(const pvpcampaignlayout& layout) const
{
    return layout.startTime <= serverTime && serverTime <= layout.endTime;
}

const PvpSetupManager::pvpcampaignlayout* PvpSetupManager::firstEnabled(
    const std::vector<pvpcampaignlayout>& list) const
{
    for (const pvpcampaignlayout& layout : list) {
        if (isEnabledLayout(layout)) {
            return &layout;
        }
    }
    return nullptr;
}

bool PvpSetupManager::isExistCampaign() const { return firstEnabled(campaignLayoutList) != nullptr; }
bool PvpSetupManager::isExistChallenge() const { return firstEnabled(challengeLayoutList) != nullptr; }
bool PvpSetupManager::isExistEnableRanking() const { return firstEnabled(rankingLayoutList) != nullptr; }

std::string PvpSetupManager::getCampaignBannerFile() const
{
    const pvpcampaignlayout* layout = firstEnabled(campaignLayoutList);
    return layout ? layout->bannerFile : std::string();
}

std::string PvpSetupManager::getRankingBannerFile() const
{
    const pvpcampaignlayout* layout = firstEnabled(rankingLayoutList);
    return layout ? layout->bannerFile : std::string();
}

std::string PvpSetupManager::getHowtoplayFile() const
{
    const pvpcampaignlayout* layout = firstEnabled(rankingLayoutList);
    return layout ? layout->howtoplayFile : std::string();
}

void PvpSetupManager::getCampaignDescriptionList(std::vector<std::string>& list) const
{
    if (!isExistCampaign()) {
        list.push_back(CCLocalizedString("PVPSETUPMANAGER_1095_0_135", ""));
    }
    for (const pvpcampaignlayout& layout : campaignLayoutList) {
        if (isEnabledLayout(layout)) {
            list.push_back(layout.description);
        }
    }
}

void PvpSetupManager::getCpPopupList(std::vector<std::string>& files, std::vector<int64_t>& seconds) const
{
    for (const auto* layouts : {&campaignLayoutList, &challengeLayoutList}) {
        for (const pvpcampaignlayout& layout : *layouts) {
            if (isEnabledLayout(layout)) {
                files.push_back(layout.popupFile);
                seconds.push_back(layout.endTime - serverTime);
            }
        }
    }
}

int64_t PvpSetupManager::getRankingStartTime() const
{
    return rankingLayoutList.empty() ? 0 : rankingLayoutList.front().startTime;
}

int64_t PvpSetupManager::getRankingEndTime() const
{
    return rankingLayoutList.empty() ? 0 : rankingLayoutList.front().endTime;
}

int64_t PvpSetupManager::getRankingCalcCompleteTime() const
{
    return rankingLayoutList.empty() ? 0 : rankingLayoutList.front().calcCompleteTime;
}

bool PvpSetupManager::isCollectRanking() const
{
    if (rankingLayoutList.empty()) {
        return false;
    }
    const pvpcampaignlayout& first = rankingLayoutList.front();
    return first.endTime <= serverTime && serverTime <= first.calcCompleteTime;
}

bool PvpSetupManager::isRankingOpenNow() const
{
    if (rankingLayoutList.empty()) {
        return false;
    }
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    if (!league || !league->isValidateRanking()) {
        return false;
    }
    return !isCollectRanking();
}
