#include "data/CampaignDataList.h"

#include <string>

#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "engine/base/CCValue.h"

std::vector<CampaignData> CampaignDataList::campaignDataList;

namespace {

// Text keys, by their number: months, days, hours, minutes, under a minute.
struct TimeKeys {
    int month, day, hour, minute, underMinute;
};

const TimeKeys kParseKeys = {1837, 1842, 1847, 1852, 1858};
const TimeKeys kPowerUpKeys = {2052, 2058, 2064, 2070, 2077};
const TimeKeys kExpKeys = {2181, 2187, 2193, 2199, 2206};
const TimeKeys kStaminaKeys = {2292, 2298, 2304, 2310, 2317};
const TimeKeys kDataKeys = {2445, 2450, 2455, 2460, 2466};
const TimeKeys kMypageKeys = {2375, 2380, 2385, 2390, 2396};
const TimeKeys kTextKeys = {1941, 1945, 1949, 1953, 1957};

std::string campaignDataListText(int number)
{
    std::string key = "KVGLOBALDATA_" + std::to_string(number) + "_0";
    return CCLocalizedString(key.c_str(), nullptr);
}

struct Remaining {
    int count = 0;
    std::string format;
    bool hours = false;
};

Remaining remaining(int64_t r, const TimeKeys& keys)
{
    Remaining out;
    if (r >= 2592000) {
        out.count = static_cast<int>(r / 2592000);
        out.format = campaignDataListText(keys.month);
    } else if (r >= 86400) {
        out.count = static_cast<int>(r / 86400);
        out.format = campaignDataListText(keys.day);
    } else if (r >= 3600) {
        out.count = static_cast<int>(r / 3600);
        out.format = campaignDataListText(keys.hour);
        out.hours = true;
    } else if (r < 60) {
        out.count = 0;
        out.format = campaignDataListText(keys.underMinute);
    } else {
        out.count = static_cast<int>(r / 60);
        out.format = campaignDataListText(keys.minute);
    }
    return out;
}

template <class Record>
void fillRemaining(Record& record, int64_t r, const TimeKeys& keys)
{
    Remaining left = remaining(r, keys);
    record.remainCount = left.count;
    record.remainText = KvMacro::countedStr(left.format, left.count);
}

struct TypeInfo {
    int type;
    float rate;
    const char* popup;
};

const TypeInfo kTypes[] = {
    {0, 1.5f, "CCBScenePartsCpPopUp09.ccbi"},  {1, 2.0f, "CCBScenePartsCpPopUp10.ccbi"},
    {2, 1.0f, nullptr},                        {3, 2.0f, "CCBScenePartsCpPopUp11.ccbi"},
    {4, 2.0f, "CCBScenePartsCpPopUp12.ccbi"},  {100, 1.5f, "CCBScenePartsCpPopUp01.ccbi"},
    {101, 2.0f, "CCBScenePartsCpPopUp02.ccbi"}, {200, 1.5f, "CCBScenePartsCpPopUp03.ccbi"},
    {201, 2.0f, "CCBScenePartsCpPopUp04.ccbi"}, {300, 1.5f, "CCBScenePartsCpPopUp06.ccbi"},
    {301, 2.0f, "CCBScenePartsCpPopUp05.ccbi"}, {400, 1.0f, "CCBScenePartsCpPopUp07.ccbi"},
    {500, 1.0f, "CCBScenePartsCpPopUp08.ccbi"},
};

const TypeInfo* typeInfo(int type)
{
    for (const TypeInfo& info : kTypes) {
        if (info.type == type) {
            return &info;
        }
    }
    return nullptr;
}

std::string popupOf(int type)
{
    const TypeInfo* info = typeInfo(type);
    return info && info->popup ? std::string("interface/sceneparts/") + info->popup : std::string();
}

bool running(const CampaignData& c, int64_t now) { return c.commence_date <= now && now <= c.complete_date; }
bool isPowerUpType(int type) { return type == 100 || type == 101 || type == 200 || type == 201; }

} // namespace

void CampaignDataList::parseCampaignData(const picojson::array& list)
{
    campaignDataList.clear();
    int64_t now = KvCommon::getServerClock();
    for (const picojson::value& element : list) {
        const picojson::object& o = JsonRead::asObject(element);
        CampaignData c;
        c.commence_date = JsonRead::num64(o, "commence_date");
        c.complete_date = JsonRead::num64(o, "complete_date");
        c.area_id = JsonRead::num(o, "area_id");
        c.type = JsonRead::num(o, "type");
        const picojson::value* visible = JsonRead::get(o, "visible");
        c.visible = visible && visible->is<bool>() && visible->get<bool>();
        const TypeInfo* info = typeInfo(c.type);
        c.rate = info ? info->rate : 1.0f;
        c.popupFile = popupOf(c.type);
        if (now < c.commence_date) {
            continue;
        }
        fillRemaining(c, c.complete_date - now, kParseKeys);
        c.active = true;
        campaignDataList.push_back(c);
    }
}

void CampaignDataList::clear() { campaignDataList.clear(); }

int CampaignDataList::checkCampaignType(int, int areaId, int, int64_t now, int64_t* completeDate)
{
    for (const CampaignData& c : campaignDataList) {
        if (c.area_id == areaId && running(c, now)) {
            if (completeDate) {
                *completeDate = c.complete_date;
            }
            return c.type;
        }
    }
    return -1;
}

const char* CampaignDataList::getCampaignText(int areaId)
{
    static const int kLabels[5] = {1918, 1919, 1920, 1921, 1922};
    int64_t now = KvCommon::getServerClock();
    for (const CampaignData& c : campaignDataList) {
        if (c.area_id != areaId || c.type < 0 || c.type > 4 || now < c.commence_date) {
            continue;
        }
        int64_t r = c.complete_date - now;
        if (r < 0) {
            continue;
        }
        Remaining left = remaining(r, kTextKeys);
        const std::string timeText = KvMacro::countedStr(left.format, left.count);
        std::string joined = campaignDataListText(kLabels[c.type]) + "\u3000" + DataTextFormat::format(timeText, {int64_t{left.count}});
        return engine::CCString::create(joined)->getCString();
    }
    return nullptr;
}

float CampaignDataList::getCampaignStaminaRate(int areaId)
{
    int64_t now = KvCommon::getServerClock();
    for (const CampaignData& c : campaignDataList) {
        if (c.area_id == areaId && c.type == 2 && running(c, now)) {
            return 0.5f;
        }
    }
    return 1.0f;
}

bool CampaignDataList::isPowerUpCampaign()
{
    int64_t now = KvCommon::getServerClock();
    for (const CampaignData& c : campaignDataList) {
        if (isPowerUpType(c.type) && running(c, now)) {
            return true;
        }
    }
    return false;
}

PowerupCampaignData CampaignDataList::getPowerUpCampaignTime()
{
    PowerupCampaignData out;
    out.remainText = campaignDataListText(2009);
    if (!isPowerUpCampaign()) {
        return out;
    }
    int64_t now = KvCommon::getServerClock();
    for (const CampaignData& c : campaignDataList) {
        if (!isPowerUpType(c.type)) {
            continue;
        }
        out.popupFile = popupOf(c.type);
        if (c.commence_date <= now) {
            fillRemaining(out, c.complete_date - now, kPowerUpKeys);
            out.active = true;
        }
    }
    return out;
}

bool CampaignDataList::isGetExpEvenIfQuestFailedCampaign()
{
    int64_t now = KvCommon::getServerClock();
    for (const CampaignData& c : campaignDataList) {
        if (c.type == 400 && running(c, now)) {
            return true;
        }
    }
    return false;
}

GetExpEvenIfQuestFailedCampaignData CampaignDataList::getGetExpEvenIfQuestFailedCampaignTime()
{
    GetExpEvenIfQuestFailedCampaignData out;
    out.remainText = campaignDataListText(2151);
    int64_t now = KvCommon::getServerClock();
    for (const CampaignData& c : campaignDataList) {
        if (c.type != 400) {
            continue;
        }
        out.popupFile = popupOf(c.type);
        out.visible = c.visible;
        if (c.commence_date <= now) {
            fillRemaining(out, c.complete_date - now, kExpKeys);
            out.active = true;
        }
    }
    return out;
}

float CampaignDataList::getStaminaHealCampaignRate()
{
    float rate = 1.0f;
    int64_t now = KvCommon::getServerClock();
    for (const CampaignData& c : campaignDataList) {
        if (c.type == 300 || c.type == 301) {
            rate = running(c, now) ? (c.type == 300 ? 1.5f : 2.0f) : 1.0f;
        }
    }
    return rate;
}

StaminaHealCampaignData CampaignDataList::getStaminaHealCampaignTime()
{
    StaminaHealCampaignData out;
    out.remainText = campaignDataListText(2253);
    out.rate = getStaminaHealCampaignRate();
    if (out.rate <= 1.0f) {
        return out;
    }
    int64_t now = KvCommon::getServerClock();
    for (const CampaignData& c : campaignDataList) {
        if (c.type != 300 && c.type != 301) {
            continue;
        }
        out.popupFile = popupOf(c.type);
        if (c.commence_date <= now) {
            fillRemaining(out, c.complete_date - now, kStaminaKeys);
            out.active = true;
        }
    }
    return out;
}

CampaignData CampaignDataList::getCampaignData(int type)
{
    int64_t now = KvCommon::getUnixTime();
    for (const CampaignData& c : campaignDataList) {
        if (c.type == type && c.commence_date <= now) {
            CampaignData copy = c;
            fillRemaining(copy, c.complete_date - now, kDataKeys);
            copy.active = true;
            return copy;
        }
    }
    CampaignData none;
    none.commence_date = none.complete_date = -1;
    none.active = false;
    return none;
}

std::vector<CampaignData> CampaignDataList::getCampaignDataListForMypage()
{
    static const int kShown[] = {0, 1, 3, 4, 100, 101, 200, 201, 300, 301, 400, 500};
    int64_t now = KvCommon::getUnixTime();
    std::vector<CampaignData> out;
    for (const CampaignData& c : campaignDataList) {
        bool shown = false;
        for (int type : kShown) {
            shown = shown || c.type == type;
        }
        if (shown && c.visible && c.commence_date <= now) {
            CampaignData copy = c;
            fillRemaining(copy, c.complete_date - now, kMypageKeys);
            copy.active = true;
            out.push_back(copy);
        }
    }
    return out;
}
