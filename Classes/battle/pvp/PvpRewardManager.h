#pragma once
// The rewards of the PvP battles and events between the reply that announces them and the
// scenes that show them: the last battle's campaign bonuses, the campaign progress, and the
// attendance and rank-up reward tables.

#include <map>
#include <string>
#include <vector>

#include <picojson.h>

#include "battle/pvp/PvpSingleton.h"
#include "data/ValueProperty.h"

class KvHttpResponseData;

namespace pvprewarddata {

// One campaign bonus.
struct pvprewarddatastruct {
    int kind = 0;
    int num = 0;
    int id = 0;
    std::string name;
    int campaignId = 0;
    int campaignSubId = 0;
    int difficulty = 0;  // endless event rewards only
    std::string itemName;
    std::string itemPath;
};

// One row of the attendance or rank-up reward table.
struct PvpAttendRewardData {
    int id = 0;  // the entry's key
    std::string name;
    int itemType = 0;
    int itemId = 0;
    int number = 0;
    int rank = 0;
};
using PvpRankUpRewardData = PvpAttendRewardData;

} // namespace pvprewarddata

class PvpRewardManager : public PvpSingleton<PvpRewardManager> {
    friend class PvpSingleton<PvpRewardManager>;

public:
    ~PvpRewardManager() override;

    KV_VALUE_PROPERTY(std::string, BannerName, std::string())

public:
    // Appends the reply's "campaign_bonus"; clearFirst empties the list first in any case. The
    // server grants a reply's bonuses as it sends them: their gold (kind 1), friend points (2) and
    // free gems (3 and 6) join the player's save here; monsters and maps come with the next load.
    void setRewardListFromResponse(const KvHttpResponseData& reply, bool clearFirst);
    // By campaign id, then campaign sub id.
    void sortRewardList();
    void clearRewardList() { rewardList.clear(); }
    void clearRewardInfo()
    {
        completeList.clear();
        processingMap.clear();
    }
    // The first count recorded for a campaign stays.
    void addRewardProcessingMap(int campaignId, int count) { processingMap.emplace(campaignId, count); }
    int getRewardProcessingNum(int campaignId) const;
    void addRewardCompleteList(int id) { completeList.push_back(id); }
    bool isCompleteReward(int id) const;
    // Rebuilds both tables from "attend_reward" and "rank_up_reward", each by rank
    // descending, then id ascending.
    void parseRewardsData(const picojson::object& rewards);
    std::vector<pvprewarddata::PvpAttendRewardData> getAttendRewardData() const { return attendRewardList; }
    std::vector<pvprewarddata::PvpRankUpRewardData> getRankUpRewardData() const { return rankUpRewardList; }

    std::vector<pvprewarddata::pvprewarddatastruct> rewardList;
    std::vector<int> completeList;
    std::map<int, int> processingMap;
    std::vector<pvprewarddata::PvpAttendRewardData> attendRewardList;
    std::vector<pvprewarddata::PvpRankUpRewardData> rankUpRewardList;

private:
    PvpRewardManager() = default;
};
