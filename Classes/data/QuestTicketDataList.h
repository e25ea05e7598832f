#pragma once
// The player's quest tickets from the load reply ("questticketlist"), found by serial id.

#include <string>
#include <vector>

#include <picojson.h>

#include "data/QuestTicketData.h"

class QuestTicketDataList {
public:
    static void parseQuestTicketData(const picojson::object& tickets);
    static void clear();
    static int getQuestTicketCount(const std::string& serialId);
    // A copy, or an empty record (numbers 0, strings empty, enabled false).
    static QuestTicketData getQuestTicketDist(const std::string& serialId);
    // Both append a ticket (max count 5) when the serial id is new.
    static void addQuestTicketCount(const std::string& serialId, int n);
    static void setQuestTicketCount(const std::string& serialId, int n);

    static std::vector<QuestTicketData> questTicketList;
};
