#include "battle/pvp/PvpRewardManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "common/JsonRead.h"
#include "common/ServerNumbers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCLog.h"

using pvprewarddata::PvpAttendRewardData;

namespace {

// The rows of one reward object in key order, by rank descending, then id ascending.
std::vector<PvpAttendRewardData> rewardTable(const picojson::object& table)
{
    std::vector<PvpAttendRewardData> rows;
    for (const auto& entry : table) {
        PvpAttendRewardData row;
        const long long id = std::strtoll(entry.first.c_str(), nullptr, 10);
        row.id = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, id)));
        row.name = JsonRead::str(entry.second, "name");
        row.itemType = JsonRead::num(entry.second, "item_type");
        row.itemId = JsonRead::num(entry.second, "item_id");
        row.number = JsonRead::num(entry.second, "number");
        row.rank = JsonRead::num(entry.second, "rank");
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const PvpAttendRewardData& a, const PvpAttendRewardData& b) {
        return a.rank != b.rank ? a.rank > b.rank : a.id < b.id;
    });
    return rows;
}

// A bonus of a currency kind joins the player's save, within the caps the server keeps.
void grantCurrency(const pvprewarddata::pvprewarddatastruct& bonus)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    if (!save->isLoaded() || (bonus.kind != 1 && bonus.kind != 2 && bonus.kind != 3 && bonus.kind != 6)) {
        return;
    }
    SavePlayerData player;
    save->getPlayerData(&player);
    if (bonus.kind == 1) {
        player.coin = ServerNumbers::grant(player.coin, bonus.num, ServerNumbers::kGoldCap);
    } else if (bonus.kind == 2) {
        player.friendPt = ServerNumbers::grant(player.friendPt, bonus.num, ServerNumbers::kFriendPointCap);
    } else {
        player.fstone = ServerNumbers::grant(player.fstone, bonus.num);
    }
    save->setPlayerData(&player);
}

} // namespace

PvpRewardManager::~PvpRewardManager() = default;

void PvpRewardManager::setRewardListFromResponse(const KvHttpResponseData& reply, bool clearFirst)
{
    if (clearFirst) {
        rewardList.clear();
    }
    picojson::array bonuses;
    reply.getArrayObject(bonuses, "campaign_bonus");
    for (const picojson::value& bonus : bonuses) {
        const picojson::value* kind = JsonRead::get(bonus, "kind");
        if (!kind || !kind->is<double>() || JsonRead::toInt(kind) <= 0) {
            // A reward of no kind would show as an empty slot: it is left out.
            engine::Log::writef(engine::LogLevel::Warn, "pvp", "campaign bonus without a kind skipped");
            continue;
        }
        pvprewarddata::pvprewarddatastruct record;
        record.kind = JsonRead::num(bonus, "kind");
        record.num = JsonRead::num(bonus, "num");
        record.id = JsonRead::num(bonus, "id");
        record.name = JsonRead::str(bonus, "name");
        record.campaignId = JsonRead::num(bonus, "campaign_id");
        record.campaignSubId = JsonRead::num(bonus, "campaign_id_sub");
        record.itemName = JsonRead::str(bonus, "item_name");
        record.itemPath = JsonRead::str(bonus, "item_path");
        rewardList.push_back(record);
        grantCurrency(record);
    }
}

void PvpRewardManager::sortRewardList()
{
    std::stable_sort(rewardList.begin(), rewardList.end(),
                     [](const pvprewarddata::pvprewarddatastruct& a, const pvprewarddata::pvprewarddatastruct& b) {
                         return a.campaignId != b.campaignId ? a.campaignId < b.campaignId
                                                             : a.campaignSubId < b.campaignSubId;
                     });
}

int PvpRewardManager::getRewardProcessingNum(int campaignId) const
{
    const auto it = processingMap.find(campaignId);
    return it == processingMap.end() ? 0 : it->second;
}

bool PvpRewardManager::isCompleteReward(int id) const
{
    return std::find(completeList.begin(), completeList.end(), id) != completeList.end();
}

void PvpRewardManager::parseRewardsData(const picojson::object& rewards)
{
    attendRewardList = rewardTable(JsonRead::object(rewards, "attend_reward"));
    rankUpRewardList = rewardTable(JsonRead::object(rewards, "rank_up_reward"));
}
