#include "battle/pvp/PvpGachaManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "common/CCLocalizedString.h"
#include "common/JsonRead.h"
#include "common/ServerNumbers.h"
#include "data/ExtraQuestData.h"
#include "data/GachaResultData.h"
#include "data/KvSaveDataManager.h"

PvpGachaManager::~PvpGachaManager() = default;

std::vector<PvpGachaRewardData> PvpGachaManager::s_rewardDataList;
std::vector<PvpGachaResultRewardData> PvpGachaManager::s_rewardResultDataList;

namespace {

// "year-month-day hour:minute": the fields at characters 0-3, 5-6, 8-9, 11-12 and 14-15.
struct DateField {
    size_t at;
    size_t length;
};
const DateField kDateFields[] = {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 2}};

std::string displayDate(const std::string& text, const char* yearKey, const char* monthKey, const char* dayKey)
{
    std::string fields[5];
    for (int i = 0; i < 5; ++i) {
        const DateField& f = kDateFields[i];
        if (text.size() < f.at + f.length) {
            return "";
        }
        fields[i] = text.substr(f.at, f.length);
        if (!std::all_of(fields[i].begin(), fields[i].end(), [](unsigned char c) { return std::isdigit(c); })) {
            return "";
        }
    }
    // Each lookup is copied at once: the next one reuses the text's storage.
    const std::string year = CCLocalizedString(yearKey, "");
    const std::string month = CCLocalizedString(monthKey, "");
    const std::string day = CCLocalizedString(dayKey, "");
    return fields[0] + year + fields[1] + month + fields[2] + day + fields[3] + ":" + fields[4];
}

} // namespace

void PvpGachaManager::setCanResetBox(int value)
{
    if (value == 0 || value == 1) {
        m_canResetBox = value == 1;
    }
}

std::string PvpGachaManager::getPvpNowGachaStartDate() const
{
    return displayDate(m_startDate, "PVPGACHAMANAGER_139_0_135", "PVPGACHAMANAGER_141_0_135",
                       "PVPGACHAMANAGER_143_0_135");
}

std::string PvpGachaManager::getPvpNowGachaEndDate() const
{
    return displayDate(m_endDate, "PVPGACHAMANAGER_162_0_135", "PVPGACHAMANAGER_164_0_135",
                       "PVPGACHAMANAGER_166_0_135");
}

void PvpGachaManager::initReardDataList()
{
    s_rewardDataList.clear();
    m_contentMaxNum = 0;
    m_contentNowGetNum = 0;
}

void PvpGachaManager::parseGachaRewardData(const picojson::object& content)
{
    initReardDataList();
    const picojson::object& rewards = JsonRead::object(content, "rewards");
    const picojson::object& drawn = JsonRead::object(content, "rewards_drawn_status");
    for (const auto& entry : rewards) {
        PvpGachaRewardData reward;
        reward.id = std::atoi(entry.first.c_str());
        reward.name = JsonRead::str(entry.second, "name");
        reward.reward_type = JsonRead::num(entry.second, "reward_type");
        reward.reward_id = JsonRead::num(entry.second, "reward_id");
        reward.number = JsonRead::num(entry.second, "number");
        reward.max_num = JsonRead::num(entry.second, "max_num");
        reward.allow_reset = JsonRead::num(entry.second, "allow_reset");
        reward.prize_order = JsonRead::num(entry.second, "prize_order");
        // A prize the drawn list leaves out counts as none drawn.
        reward.drawn = JsonRead::toInt(JsonRead::get(drawn, entry.first));
        m_contentMaxNum = ServerNumbers::sum(m_contentMaxNum, reward.max_num, 0);
        m_contentNowGetNum = ServerNumbers::sum(m_contentNowGetNum, reward.drawn, 0);
        s_rewardDataList.push_back(reward);
    }
    std::stable_sort(s_rewardDataList.begin(), s_rewardDataList.end(),
                     [](const PvpGachaRewardData& a, const PvpGachaRewardData& b) {
                         return a.prize_order < b.prize_order;
                     });
}

void PvpGachaManager::parsePvpGachaLayoutData(const picojson::object& layout)
{
    m_layoutList.clear();
    const picojson::object& config = JsonRead::object(layout, "config");
    PvpGachaLayoutElementData e;
    e.gacha_id = JsonRead::str(config, "gacha_id");
    e.commence_date = JsonRead::num64(config, "commence_date");
    e.complete_date = JsonRead::num64(config, "complete_date");
    e.odds_file = JsonRead::str(config, "odds_file");
    e.banner_name = JsonRead::str(config, "banner_name");
    e.nobori_name = JsonRead::str(config, "nobori_name");
    e.timer_text = JsonRead::str(config, "timer_text");
    e.button_type = JsonRead::num(config, "button_type");
    e.button_name = JsonRead::str(config, "button_name");
    e.dl_name = JsonRead::str(config, "dl_name");
    e.title = JsonRead::str(config, "title");
    e.header = JsonRead::str(config, "header");
    e.footer = JsonRead::str(config, "footer");
    e.description = JsonRead::str(config, "description");
    e.percent_page_text = JsonRead::str(config, "percent_page_text");
    e.limit_date_text = JsonRead::str(config, "limit_date_text");
    e.remain_count = JsonRead::num(config, "remain_count");
    e.cost = JsonRead::num(config, "cost");
    for (const picojson::value& item : JsonRead::array(layout, "thumbnail")) {
        e.thumbnail.push_back({JsonRead::num(item, "position"), JsonRead::str(item, "serialid")});
    }
    m_startDate = JsonRead::str(config, "now_box_start_date");
    m_endDate = JsonRead::str(config, "now_box_end_date");
    m_layoutList.push_back({e});
}

void PvpGachaManager::setResultReardDataList(const picojson::object& result)
{
    s_rewardResultDataList.clear();
    for (const auto& entry : JsonRead::object(result, "rewards")) {
        PvpGachaResultRewardData r;
        r.name = JsonRead::str(entry.second, "name");
        r.type = JsonRead::num(entry.second, "type");
        r.id = JsonRead::num(entry.second, "id");
        r.num = JsonRead::num(entry.second, "num");
        r.count = JsonRead::num(entry.second, "count");
        r.prize_order = JsonRead::num(entry.second, "prize_order");
        r.is_letter = JsonRead::num(entry.second, "is_letter");
        s_rewardResultDataList.push_back(r);
    }
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    const picojson::array& maps = JsonRead::array(result, "magic_map");
    for (size_t i = 0; i < maps.size(); ++i) {
        const picojson::value& map = maps[i];
        const int key = GachaResultData::ownedMapKey(map, std::to_string(i));
        if (key == 0) {
            continue;
        }
        ExtraQuestData owned;
        save->getExtraQuestData(key, &owned);
        owned.serialid = JsonRead::num(map, "serialid");
        owned.rarity = JsonRead::num(map, "rarity");
        owned.getnew = JsonRead::num(map, "getnew");
        owned.gettime = JsonRead::num(map, "gettime");
        owned.mapkeyid = key;
        save->setExtraQuestData(key, &owned);
        for (PvpGachaResultRewardData& r : s_rewardResultDataList) {
            if (r.id == owned.serialid) {
                r.getnew = owned.getnew;
                break;
            }
        }
    }
}
