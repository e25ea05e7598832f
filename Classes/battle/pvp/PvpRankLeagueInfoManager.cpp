#include "battle/pvp/PvpRankLeagueInfoManager.h"

#include <algorithm>

#include "common/JsonRead.h"
#include "data/ItemListDataList.h"
#include "data/KvHttpResponseData.h"

namespace {

// "leaguebattle_info" of the reply; false when it has none.
bool leagueInfo(const KvHttpResponseData& reply, picojson::object& info)
{
    return reply.getObject(info, "leaguebattle_info") != 0;
}

std::vector<int> numbers(const picojson::array& list)
{
    std::vector<int> out;
    for (const picojson::value& v : list) {
        out.push_back(JsonRead::toInt(&v));
    }
    return out;
}

void readCampaign(const picojson::value& entry, PvpRankLeagueInfoManager::pvprankleaguecampaigndata& data)
{
    data.itemType = JsonRead::num(entry, "item_type");
    data.itemId = JsonRead::num(entry, "item_id");
    data.name = JsonRead::str(entry, "name");
    data.getCount = JsonRead::num(entry, "get_count");
    data.count = JsonRead::num(entry, "count");
}

} // namespace

PvpRankLeagueInfoManager::~PvpRankLeagueInfoManager() = default;

void PvpRankLeagueInfoManager::setRankLeagueInfo(const KvHttpResponseData& reply)
{
    picojson::object info;
    leagueInfo(reply, info);
    pvpRank = JsonRead::num(info, "pvp_rank");
    maxPvpRank = JsonRead::num(info, "max_pvp_rank");
    isMaxPvpRank = pvpRank >= maxPvpRank;
    rankupEnable = JsonRead::truthy(info, "rankup_enable");
    ticketCount = JsonRead::num(info, "ticket_count");
    useTicketCount = JsonRead::num(info, "use_ticket_count");
    dailyTicketCount = JsonRead::num(info, "daily_ticket_count");
    maxTicketCount = JsonRead::num(info, "max_ticket_count");
    if (ItemListDataList::getItemCount(kTicketItemId) != 0) {
        ItemListDataList::setItemCount(kTicketItemId, ticketCount);
    } else {
        ItemListData ticket;
        ticket.item_id = kTicketItemId;
        ticket.number = ticketCount;
        ticket.max_number = maxTicketCount;
        ticket.enabled = true;
        ItemListDataList::setItem(ticket);
    }
    leaguePoint = JsonRead::num(info, "rating");
    const std::vector<int> borders = numbers(JsonRead::array(info, "rankup_border_list"));
    rankupBorderList.insert(rankupBorderList.end(), borders.begin(), borders.end());
    picojson::object score;
    if (reply.getObject(score, "ranking_score")) {
        setWinCount(JsonRead::num(score, "win"));
        setLoseCount(JsonRead::num(score, "lose"));
        setRanking(JsonRead::num(score, "ranking_number"));
        setLimitRank(JsonRead::num(score, "rank"));
        setEventStatus(JsonRead::num(score, "event_status"));
        setAvgTurn(JsonRead::str(score, "average_turn"));
        dailyResult = numbers(JsonRead::array(score, "daily_result"));
    }
    updateCampaignData(reply);
}

void PvpRankLeagueInfoManager::setTicketCount(const KvHttpResponseData& reply)
{
    picojson::object info;
    if (!leagueInfo(reply, info)) {
        return;
    }
    ticketCount = JsonRead::num(info, "ticket_count");
    ItemListDataList::setItemCount(kTicketItemId, ticketCount);
}

void PvpRankLeagueInfoManager::setLeagueBattleResultInfo(const KvHttpResponseData& reply)
{
    picojson::object info;
    if (!leagueInfo(reply, info)) {
        return;
    }
    readPoints(info);
    rankupEnable = JsonRead::truthy(info, "rankup_enable");
    nowRankupEnable = JsonRead::truthy(info, "now_rankup_enable");
    winChain = JsonRead::num(info, "win_chain");
    existLpCampaign = JsonRead::num(info, "exist_lp_campaign");
    const picojson::object& score = JsonRead::object(info, "ranking_score");
    setWinCount(JsonRead::num(score, "win"));
    setLoseCount(JsonRead::num(score, "lose"));
}

void PvpRankLeagueInfoManager::setChallengerBattleResultInfo(const KvHttpResponseData& reply)
{
    picojson::object info;
    if (leagueInfo(reply, info)) {
        readPoints(info);
    }
}

void PvpRankLeagueInfoManager::readPoints(const picojson::object& info)
{
    oldLeaguePoint = JsonRead::num(info, "old_leaguepoint");
    newLeaguePoint = JsonRead::num(info, "new_leaguepoint");
    leaguePoint = newLeaguePoint;
}

void PvpRankLeagueInfoManager::setRankupBattleResultInfo(const KvHttpResponseData& reply)
{
    picojson::object info;
    if (!leagueInfo(reply, info)) {
        return;
    }
    oldPvpRank = JsonRead::num(info, "old_pvp_rank");
    newPvpRank = JsonRead::num(info, "new_pvp_rank");
    rankupEnable = false;
    nowRankupEnable = false;
    pvpRank = newPvpRank;
}

void PvpRankLeagueInfoManager::updateCampaignData(const KvHttpResponseData& reply)
{
    picojson::object info;
    if (!leagueInfo(reply, info)) {
        return;
    }
    const picojson::array& entries = JsonRead::array(info, "attend_data_array");
    attendCount = static_cast<int>(entries.size());
    for (size_t i = 0; i < entries.size() && i < 2; ++i) {
        readCampaign(entries[i], campaignData[i]);
    }
}

int PvpRankLeagueInfoManager::getPvpRank(int points) const
{
    const int n = static_cast<int>(rankupBorderList.size());
    if (n == 0) {
        return 0;
    }
    int rank = 0;
    for (int r = 1; r < n; ++r) {
        if (rankupBorderList[r - 1] <= points && points < rankupBorderList[r]) {
            rank = r;
            break;
        }
    }
    if (points >= rankupBorderList[n - 1]) {
        rank = n - 1;
    }
    return std::min(rank, maxPvpRank);
}

int PvpRankLeagueInfoManager::getNextRankLeaguePoint(int rank, int points) const
{
    rank = std::min(rank, maxPvpRank);
    const int n = static_cast<int>(rankupBorderList.size());
    if (rank <= 0 || rank >= n) {
        return 0;
    }
    return points < rankupBorderList[rank] ? rankupBorderList[rank] - points : 0;
}

float PvpRankLeagueInfoManager::getLeaguePointProgressRate(int rank, int points) const
{
    rank = std::min(rank, maxPvpRank);
    const int need = getNextRankLeaguePoint(rank, points);
    if (need <= 0) {
        return 1.0f;
    }
    const int width = rankupBorderList[rank] - rankupBorderList[rank - 1];
    if (width <= 0) {
        return 1.0f;
    }
    const float rate = static_cast<float>(width - need) / static_cast<float>(width);
    return std::max(0.0f, std::min(1.0f, rate));
}

bool PvpRankLeagueInfoManager::isValidateRanking() const { return std::min(maxPvpRank, pvpRank) >= getLimitRank(); }

std::string PvpRankLeagueInfoManager::getPvpMenuBackGroundPath() const
{
    return rankupEnable ? "images/layout/bg_arena_2.png" : "images/layout/bg_arena.png";
}
