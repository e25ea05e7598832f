#pragma once
// A retire hint, shown when a quest is abandoned ("scenario" / "retire_hint").

#include <string>

struct TipsMessage {
    int id = 0;
    std::string title;
    std::string message;
};
