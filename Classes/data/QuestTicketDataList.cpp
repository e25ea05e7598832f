#include "data/QuestTicketDataList.h"

#include "common/JsonRead.h"

std::vector<QuestTicketData> QuestTicketDataList::questTicketList;

namespace {

QuestTicketData* find(const std::string& serialId)
{
    for (QuestTicketData& t : QuestTicketDataList::questTicketList) {
        if (t.serialid == serialId) {
            return &t;
        }
    }
    return nullptr;
}

QuestTicketData& findOrAdd(const std::string& serialId)
{
    if (QuestTicketData* t = find(serialId)) {
        return *t;
    }
    QuestTicketData fresh;
    fresh.max_count = 5;
    fresh.serialid = serialId;
    QuestTicketDataList::questTicketList.push_back(fresh);
    return QuestTicketDataList::questTicketList.back();
}

int timeOr(const picojson::object& o, const char* key)
{
    const picojson::value* v = JsonRead::get(o, key);
    return v && v->is<double>() ? JsonRead::toInt(v) : -1;
}

} // namespace

void QuestTicketDataList::parseQuestTicketData(const picojson::object& tickets)
{
    questTicketList.clear();
    for (const auto& member : tickets) {
        const picojson::object& o = JsonRead::asObject(member.second);
        QuestTicketData t;
        t.count = JsonRead::num(o, "count");
        t.max_count = JsonRead::num(o, "max_count");
        t.serialid = JsonRead::str(o, "serialid");
        t.dist_week = JsonRead::str(o, "dist_week");
        t.next_day = JsonRead::str(o, "next_day");
        const picojson::value* enabled = JsonRead::get(o, "enabled");
        t.enabled = enabled && enabled->is<bool>() ? enabled->get<bool>() : true;
        t.start_time = timeOr(o, "start_time");
        t.end_time = timeOr(o, "end_time");
        t.login_bonus_end_time = timeOr(o, "login_bonus_end_time");
        t.login_bonus_end_date = JsonRead::str(o, "login_bonus_end_date");
        questTicketList.push_back(t);
    }
}

void QuestTicketDataList::clear() { questTicketList.clear(); }

int QuestTicketDataList::getQuestTicketCount(const std::string& serialId)
{
    const QuestTicketData* t = find(serialId);
    return t ? t->count : 0;
}

QuestTicketData QuestTicketDataList::getQuestTicketDist(const std::string& serialId)
{
    const QuestTicketData* t = find(serialId);
    return t ? *t : QuestTicketData();
}

void QuestTicketDataList::addQuestTicketCount(const std::string& serialId, int n)
{
    bool existed = find(serialId) != nullptr;
    QuestTicketData& t = findOrAdd(serialId);
    t.count = existed ? t.count + n : n;
}

void QuestTicketDataList::setQuestTicketCount(const std::string& serialId, int n) { findOrAdd(serialId).count = n; }
