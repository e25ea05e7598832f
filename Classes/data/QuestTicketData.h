#pragma once
// One of the player's quest tickets ("questticketlist").

#include <string>

struct QuestTicketData {
    int count = 0;
    int max_count = 0;
    std::string serialid;
    std::string dist_week;
    std::string next_day;
    bool enabled = false;
    int start_time = 0;  // -1 when the reply has none
    int end_time = 0;
    int login_bonus_end_time = 0;
    std::string login_bonus_end_date;
};
