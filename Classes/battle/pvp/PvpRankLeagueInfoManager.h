#pragma once
// The player's standing in the ranked league: rank and points with the rank borders, the
// rank-up permission, league tickets, the ranking event's record and the attendance rewards.

#include <string>
#include <vector>

#include <picojson.h>

#include "battle/pvp/PvpSingleton.h"
#include "data/ValueProperty.h"

class KvHttpResponseData;

class PvpRankLeagueInfoManager : public PvpSingleton<PvpRankLeagueInfoManager> {
    friend class PvpSingleton<PvpRankLeagueInfoManager>;

public:
    using RankingEventState = int;  // as the server gives it

    // One attendance-campaign reward.
    struct pvprankleaguecampaigndata {
        int itemType = 0;
        std::string name;
        int itemId = 0;
        int getCount = 0;
        int count = 0;
    };

    static constexpr int kTicketItemId = 809001;

    ~PvpRankLeagueInfoManager() override;

    KV_VALUE_PROPERTY(bool, FirstUpdate, false)
    KV_VALUE_PROPERTY(int, WinCount, 0)
    KV_VALUE_PROPERTY(int, LoseCount, 0)
    KV_VALUE_PROPERTY(int, Ranking, 1000000)
    KV_VALUE_PROPERTY(int, LimitRank, 7)
    KV_VALUE_PROPERTY(RankingEventState, EventStatus, 0)
    KV_VALUE_PROPERTY(int, Turn, 9)
    KV_VALUE_PROPERTY(std::string, AvgTurn, std::string())

public:
    // Readers of "leaguebattle_info"; each but the first does nothing without it.
    void setRankLeagueInfo(const KvHttpResponseData& reply);
    void setTicketCount(const KvHttpResponseData& reply);
    void setLeagueBattleResultInfo(const KvHttpResponseData& reply);
    void setChallengerBattleResultInfo(const KvHttpResponseData& reply);
    void setRankupBattleResultInfo(const KvHttpResponseData& reply);
    void updateCampaignData(const KvHttpResponseData& reply);

    // The rank the points fall into on the border list, at most maxPvpRank; 0 with no borders.
    int getPvpRank(int points) const;
    // Points still needed to leave the rank (0 for rank 0 or below, or the last rank).
    int getNextRankLeaguePoint(int rank, int points) const;
    int getNextRankLeaguePoint(int points) const { return getNextRankLeaguePoint(getPvpRank(points), points); }
    int getNextRankLeaguePoint() const { return getNextRankLeaguePoint(pvpRank, leaguePoint); }
    // Progress through the rank, 0.0 to 1.0; 1.0 when nothing is needed or the rank has no width.
    float getLeaguePointProgressRate(int rank, int points) const;
    float getLeaguePointProgressRate(int points) const
    {
        return getLeaguePointProgressRate(getPvpRank(points), points);
    }
    float getLeaguePointProgressRate() const { return getLeaguePointProgressRate(pvpRank, leaguePoint); }
    bool isValidateRanking() const;
    std::string getPvpMenuBackGroundPath() const;

    int leaguePoint = 0;
    int winChain = 0;
    int oldLeaguePoint = 0;
    int newLeaguePoint = 0;
    bool rankupEnable = false;
    bool nowRankupEnable = false;
    int pvpRank = 0;
    int oldPvpRank = 0;
    int newPvpRank = 0;
    int maxPvpRank = 0;
    bool isMaxPvpRank = false;
    int ticketCount = 0;
    int useTicketCount = 0;
    int dailyTicketCount = 0;
    int maxTicketCount = 0;
    std::vector<int> rankupBorderList;  // entry r: the points at which rank r ends
    int attendCount = 0;
    pvprankleaguecampaigndata campaignData[2];
    int existLpCampaign = 0;
    std::vector<int> dailyResult;
    int newChallengerFlag = 0;
    bool challengerWonFlag = false;

private:
    PvpRankLeagueInfoManager() = default;
    // The points before and after a battle; the new ones become the current points.
    void readPoints(const picojson::object& info);
};
