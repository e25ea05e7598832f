#include "data/DailyBattleResultInfo.h"

#include <algorithm>
#include <string>

#include "common/JsonRead.h"
#include "data/DailyBattleRewardData.h"
#include "data/KvHttpResponseData.h"
#include "engine/base/CCArray.h"

engine::CCArray* DailyBattleResultInfo::getJoinData = new engine::CCArray();
engine::CCArray* DailyBattleResultInfo::getWinData = new engine::CCArray();

namespace {

void readRewards(const picojson::object& group, engine::CCArray* into)
{
    // Entries "0" to "bonus_count - 1": never more than the group holds beside its count.
    const long long counted = JsonRead::num(group, "bonus_count");
    const long long n = std::min<long long>(counted, static_cast<long long>(group.size()) - 1);
    for (long long i = 0; i < n; ++i) {
        const picojson::object& o = JsonRead::object(group, std::to_string(i));
        DailyBattleRewardData* reward = DailyBattleRewardData::create();
        struct Kind {
            const char* key;
            int type;
            bool isId;
        };
        static const Kind kKinds[] = {
            {"gold", 1, false}, {"friendPt", 2, false}, {"coin", 3, false}, {"monster", 4, true}, {"map_id", 7, true},
        };
        for (const Kind& kind : kKinds) {
            if (!JsonRead::has(o, kind.key)) {
                continue;
            }
            int value = JsonRead::num(o, kind.key);
            reward->setRewardType(kind.type);
            reward->setCount(kind.isId ? 1 : value);
            if (kind.isId) {
                reward->setId(value);
            }
            break;
        }
        into->addObject(reward);
    }
}

} // namespace

bool DailyBattleResultInfo::saveByServerData(KvHttpResponseData* response)
{
    clear();
    picojson::object bonus;
    if (response) {
        response->getObject(bonus, "daily_battle_bonus");
    }
    if (JsonRead::has(bonus, "join")) {
        readRewards(JsonRead::object(bonus, "join"), getJoinData);
    }
    if (JsonRead::has(bonus, "win")) {
        readRewards(JsonRead::object(bonus, "win"), getWinData);
    }
    return true;
}

void DailyBattleResultInfo::clear()
{
    getJoinData->removeAllObjects();
    getWinData->removeAllObjects();
}
