#include "data/GuerrillaTicketQuestList.h"

#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/QuestTicketDataList.h"

std::vector<GuerrillaTicketQuestData> GuerrillaTicketQuestList::guerrillaTicketList;

namespace {

GuerrillaTicketQuestData* find(const std::string& serialId)
{
    for (GuerrillaTicketQuestData& g : GuerrillaTicketQuestList::guerrillaTicketList) {
        if (g.serialid == serialId) {
            return &g;
        }
    }
    return nullptr;
}

} // namespace

void GuerrillaTicketQuestList::parseGuerrillaTicketData(const picojson::array& list)
{
    guerrillaTicketList.clear();
    for (const picojson::value& element : list) {
        const picojson::object& o = JsonRead::asObject(element);
        GuerrillaTicketQuestData g;
        g.commence_date = JsonRead::num64(o, "commence_date");
        g.complete_date = JsonRead::num64(o, "complete_date");
        g.serialid = JsonRead::str(o, "serialid");
        guerrillaTicketList.push_back(g);
    }
}

void GuerrillaTicketQuestList::clear() { guerrillaTicketList.clear(); }

bool GuerrillaTicketQuestList::isGuerrillaTicketOpen(const std::string& serialId)
{
    const GuerrillaTicketQuestData* g = find(serialId);
    return g && KvCommon::getServerClock() < g->complete_date;
}

GuerrillaTicketQuestData GuerrillaTicketQuestList::getGuerrillaTicketData(const std::string& serialId)
{
    const GuerrillaTicketQuestData* g = find(serialId);
    return g ? *g : GuerrillaTicketQuestData();
}

void GuerrillaTicketQuestList::updateGuerrillaTicketData(const std::string& serialId, int64_t commence,
                                                         int64_t complete)
{
    GuerrillaTicketQuestData* g = find(serialId);
    if (!g) {
        guerrillaTicketList.push_back(GuerrillaTicketQuestData{0, 0, serialId});
        g = &guerrillaTicketList.back();
    }
    g->commence_date = commence;
    g->complete_date = complete;
}

bool GuerrillaTicketQuestList::isGuerrillaTicketEnabled(const std::string& serialId)
{
    QuestTicketData ticket = QuestTicketDataList::getQuestTicketDist(serialId);
    int64_t now = KvCommon::getServerClock();
    return (ticket.start_time < 0 || now >= ticket.start_time) && (ticket.end_time < 0 || ticket.end_time >= now);
}
