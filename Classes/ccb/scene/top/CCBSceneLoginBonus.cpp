#include "ccb/scene/top/CCBSceneLoginBonus.h"

LoginBonusData CCBSceneLoginBonus::m_loginBonusData;
int CCBSceneLoginBonus::m_LogicalDayOfWeek = 0;

void LoginBonusData::clear()
{
    rush.reset();
    total.reset();
    nextRush.reset();
    nextTotal.reset();
    campaign.reset();
    dayOfWeek.reset();
}

namespace {

const unsigned kMapKeyType = 8;

const picojson::value* member(const picojson::object& o, const char* key)
{
    auto it = o.find(key);
    return it == o.end() ? nullptr : &it->second;
}

// A JSON number truncated to an integer; 0 when absent or not a number.
int number(const picojson::object& o, const char* key)
{
    const picojson::value* v = member(o, key);
    return v && v->is<double>() ? static_cast<int>(v->get<double>()) : 0;
}

std::string text(const picojson::object& o, const char* key)
{
    const picojson::value* v = member(o, key);
    return v && v->is<std::string>() ? v->get<std::string>() : "";
}

// The reward fields every form shares; amounts above 0 are pending rewards.
struct Rewards {
    int friendPoint = 0;
    int coin = 0;
    int gold = 0;
    std::vector<int> monsterIds;
    std::vector<LoginBonusKeyValue> mapKeys;

    Rewards(const picojson::object& o, const char* friendKey)
        : friendPoint(number(o, friendKey)), coin(number(o, "coin")), gold(number(o, "gold"))
    {
        for (const char* key : {"monster1_id", "monster2_id", "monster3_id"}) {
            if (int id = number(o, key); id > 0) {
                monsterIds.push_back(id);
            }
        }
        const picojson::value* keys = member(o, "map_key");
        if (keys && keys->is<picojson::array>()) {
            for (const picojson::value& k : keys->get<picojson::array>()) {
                const picojson::object empty;
                const picojson::object& key = k.is<picojson::object>() ? k.get<picojson::object>() : empty;
                mapKeys.push_back({kMapKeyType, number(key, "map_key_id"), number(key, "map_key_count"),
                                   text(key, "map_key_name"), "", true});
            }
        }
    }
    bool any() const { return friendPoint > 0 || coin > 0 || gold > 0 || !monsterIds.empty() || !mapKeys.empty(); }
    int pendingCount() const
    {
        return (friendPoint > 0) + (coin > 0) + (gold > 0) + static_cast<int>(monsterIds.size() + mapKeys.size());
    }
    // Fills an element of the rush, total or campaign forms.
    template <class E>
    void into(E& e) const
    {
        e.friendPoint = friendPoint;
        e.friendPointPending = friendPoint > 0;
        e.coin = coin;
        e.coinPending = coin > 0;
        e.gold = gold;
        e.goldPending = gold > 0;
        e.monsterIds = monsterIds;
        e.monsterPending.assign(monsterIds.size(), true);
        e.mapKeys = mapKeys;
        e.pendingCount = pendingCount();
    }
};

template <class E>
std::shared_ptr<E> reward(const picojson::object& o)
{
    Rewards r(o, "friendPt");
    if (!r.any()) {
        return nullptr;
    }
    auto e = std::make_shared<E>();
    r.into(*e);
    e->day = number(o, "day");
    e->text = text(o, "text");
    return e;
}

std::shared_ptr<LoginNextBonusElement> preview(const picojson::object& o, bool withDay)
{
    Rewards r(o, "friend_point");
    if (!r.any()) {
        return nullptr;
    }
    auto e = std::make_shared<LoginNextBonusElement>();
    e->day = withDay ? number(o, "day") : 0;
    e->friendPoint = r.friendPoint;
    e->coin = r.coin;
    e->gold = r.gold;
    e->monsterIds = r.monsterIds;
    e->mapKeys = r.mapKeys;
    e->pendingCount = r.pendingCount();
    return e;
}

const picojson::object* object(const picojson::object& o, const char* key)
{
    const picojson::value* v = member(o, key);
    return v && v->is<picojson::object>() ? &v->get<picojson::object>() : nullptr;
}

const picojson::array* array(const picojson::object& o, const char* key)
{
    const picojson::value* v = member(o, key);
    return v && v->is<picojson::array>() ? &v->get<picojson::array>() : nullptr;
}

template <class E>
std::shared_ptr<std::vector<std::shared_ptr<E>>> rewardList(const picojson::array& entries)
{
    auto list = std::make_shared<std::vector<std::shared_ptr<E>>>();
    for (const picojson::value& entry : entries) {
        if (entry.is<picojson::object>()) {
            if (auto e = reward<E>(entry.get<picojson::object>())) {
                list->push_back(e);
            }
        }
    }
    return list;
}

} // namespace

void CCBSceneLoginBonus::parseLoginBonusData(const picojson::object& bonus)
{
    LoginBonusData& data = m_loginBonusData;
    data.clear();
    if (member(bonus, "rush_count")) {
        data.rushCount = number(bonus, "rush_count");
    }
    if (member(bonus, "total_count")) {
        data.totalCount = number(bonus, "total_count");
    }
    if (const picojson::array* items = array(bonus, "day_of_week")) {
        m_LogicalDayOfWeek = number(bonus, "logical_day_of_week");
        if (!items->empty()) {
            data.dayOfWeek = std::make_shared<LoginBonusElement>();
            for (const picojson::value& item : *items) {
                const picojson::object empty;
                const picojson::object& o = item.is<picojson::object>() ? item.get<picojson::object>() : empty;
                data.dayOfWeek->mapKeys.push_back({static_cast<unsigned>(number(o, "type")), number(o, "id"),
                                                   number(o, "count"), text(o, "name"), text(o, "message"), true});
            }
        }
    }
    if (const picojson::object* rush = object(bonus, "rush")) {
        data.rush = reward<LoginBonusElement>(*rush);
    }
    if (const picojson::array* total = array(bonus, "total")) {
        data.total = std::make_shared<std::vector<std::shared_ptr<LoginTotalBonusElement>>>();
        for (const picojson::value& entry : *total) {
            if (!entry.is<picojson::object>()) {
                continue;
            }
            const picojson::object& o = entry.get<picojson::object>();
            if (auto e = reward<LoginTotalBonusElement>(o)) {
                e->goldMsg = text(o, "gold_msg");
                e->friendPointMsg = text(o, "friend_point_msg");
                e->coinMsg = text(o, "coin_msg");
                e->monster1Msg = text(o, "monster1_msg");
                e->monster2Msg = text(o, "monster2_msg");
                e->monster3Msg = text(o, "monster3_msg");
                e->mapKeyMsg = text(o, "map_key_msg");
                data.total->push_back(e);
            }
        }
    }
    if (const picojson::object* next = object(bonus, "next_rush")) {
        data.nextRush = preview(*next, false);
    }
    if (const picojson::object* next = object(bonus, "next_total")) {
        data.nextTotal = preview(*next, true);
    }
    if (const picojson::array* campaign = array(bonus, "campaign")) {
        data.campaign = rewardList<LoginCampaignBonusElement>(*campaign);
    }
}

bool CCBSceneLoginBonus::checkLoginBonusData()
{
    const LoginBonusData& data = m_loginBonusData;
    return data.rush || data.total || data.campaign || data.dayOfWeek;
}
