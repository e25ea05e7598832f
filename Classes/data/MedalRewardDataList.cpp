#include "data/MedalRewardDataList.h"

#include "common/JsonRead.h"

std::vector<MedalRewardData> MedalRewardDataList::rewardList;
int MedalRewardDataList::selectedIndex = 0;

void MedalRewardDataList::parseRewardListData(const picojson::array& list)
{
    for (const picojson::value& element : list) {
        const picojson::object& o = JsonRead::asObject(element);
        MedalRewardData r;
        r.season_id = JsonRead::num(o, "season_id");
        r.reward_id = JsonRead::num(o, "reward_id");
        r.reward_type = JsonRead::num(o, "reward_type");
        r.reward_name = JsonRead::str(o, "reward_name");
        r.item_type = JsonRead::num(o, "item_type");
        r.item_id = JsonRead::num(o, "item_id");
        r.item_count = JsonRead::num(o, "item_count");
        r.required_medal = JsonRead::num(o, "required_medal");
        r.acquired_num = JsonRead::num(o, "acquired_num");
        r.max_reward = JsonRead::num(o, "max_reward");
        r.exchange_start_date = JsonRead::str(o, "exchange_start_date");
        r.exchange_end_date = JsonRead::str(o, "exchange_end_date");
        r.hasExchangePeriod = !r.exchange_start_date.empty() && !r.exchange_end_date.empty();
        r.image_id = JsonRead::num(o, "image_id");
        r.rarity = JsonRead::num(o, "rarity");
        r.quest_id = JsonRead::num(o, "quest_id");
        r.monster_id = JsonRead::num(o, "monster_id");
        rewardList.push_back(r);
    }
}

void MedalRewardDataList::clear() { rewardList.clear(); }
