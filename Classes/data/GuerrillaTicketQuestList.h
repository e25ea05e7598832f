#pragma once
// The guerrilla ticket quests of the load reply ("ticketdata"), found by serial id.

#include <cstdint>
#include <string>
#include <vector>

#include <picojson.h>

#include "data/GuerrillaTicketQuestData.h"

class GuerrillaTicketQuestList {
public:
    static void parseGuerrillaTicketData(const picojson::array& list);
    static void clear();
    static bool isGuerrillaTicketOpen(const std::string& serialId);
    static GuerrillaTicketQuestData getGuerrillaTicketData(const std::string& serialId);
    static void updateGuerrillaTicketData(const std::string& serialId, int64_t commence, int64_t complete);
    // By the quest ticket's start and end times (a negative time does not limit).
    static bool isGuerrillaTicketEnabled(const std::string& serialId);

    static std::vector<GuerrillaTicketQuestData> guerrillaTicketList;
};
