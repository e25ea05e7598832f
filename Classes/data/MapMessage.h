#pragma once
// A line of map talk ("scenario" / "mapTalk").

#include <string>

struct MapMessage {
    int id = 0;
    std::string message;
};
