#pragma once
// A guerrilla ticket quest: a ticket's quest opened for a while (Unix seconds).

#include <cstdint>
#include <string>

struct GuerrillaTicketQuestData {
    int64_t commence_date = 0;
    int64_t complete_date = 0;
    std::string serialid;
};
