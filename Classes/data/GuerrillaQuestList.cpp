#include "data/GuerrillaQuestList.h"

#include <string>

#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "engine/base/CCClock.h"
#include "engine/base/CCValue.h"

std::vector<GuerrillaQuestData> GuerrillaQuestList::guerrillaList;

namespace {

const char* formatted(const char* key, int count)
{
    return engine::CCString::create(KvMacro::countStr(key, count))->getCString();
}

// The number of days of the month before the one the calendar fields fall in.
int daysBefore(const std::tm& fields)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = fields.tm_mon == 0 ? 11 : fields.tm_mon - 1;
    int year = fields.tm_year + 1900 - (fields.tm_mon == 0 ? 1 : 0);
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month] + (month == 1 && leap ? 1 : 0);
}

} // namespace

void GuerrillaQuestList::parseGuerrillaData(const picojson::array& list)
{
    guerrillaList.clear();
    for (const picojson::value& element : list) {
        const picojson::object& o = JsonRead::asObject(element);
        GuerrillaQuestData g;
        g.commence_date = JsonRead::num64(o, "commence_date");
        g.complete_date = JsonRead::num64(o, "complete_date");
        g.area_id = JsonRead::num(o, "area_id");
        guerrillaList.push_back(g);
    }
}

void GuerrillaQuestList::clear()
{
    guerrillaList.clear();
}

const char* GuerrillaQuestList::getGuerrillaText()
{
    int64_t now = KvCommon::getServerClock();
    std::tm n = engine::Clock::localTime(static_cast<time_t>(now));
    for (const GuerrillaQuestData& g : guerrillaList) {
        if (g.commence_date > now || now > g.complete_date) {
            continue;
        }
        std::tm c = engine::Clock::localTime(static_cast<time_t>(g.complete_date));
        int months = (c.tm_year - n.tm_year) * 12 + (c.tm_mon - n.tm_mon);
        int days = c.tm_mday - n.tm_mday;
        int hours = c.tm_hour - n.tm_hour;
        int minutes = c.tm_min - n.tm_min;
        // Each field borrows from the next larger one, so an end just past a month's or a day's
        // turn reads as the minutes or hours left, not as a whole month or day.
        if (minutes < 0) {
            minutes += 60;
            --hours;
        }
        if (hours < 0) {
            hours += 24;
            --days;
        }
        if (days < 0) {
            days += daysBefore(c);
            --months;
        }
        if (months > 0) {
            return formatted("KVGLOBALDATA_1562_0", months);
        }
        if (days > 0) {
            return formatted("KVGLOBALDATA_1565_0", days);
        }
        if (hours > 0) {
            return formatted("KVGLOBALDATA_1568_0", hours);
        }
        if (minutes > 0) {
            return formatted("KVGLOBALDATA_1571_0", minutes);
        }
        return nullptr;
    }
    return nullptr;
}
