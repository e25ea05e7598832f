#pragma once
// The two top messages with their dates, kept in the side file "003.bin".

#include <string>

struct SaveTopMessage {
    int version = 2;
    std::string top_message_future_development;
    std::string top_message_from_support;
    std::string top_message_future_development_date;
    std::string top_message_from_support_date;
};
