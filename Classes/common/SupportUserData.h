#pragma once
// One support-history entry.

#include <string>

namespace engine {
class CCDictionary;
} // namespace engine

struct SupportUserData {
    std::string name;
    int userId = 0;
    int monsterId = 0;
    int userLv = 0;
    int monsterLv = 0;
    int friendFlag = 0;
    int lastLoginTime = 0;
};

// A new autoreleased dictionary of the entry: "name", "userId", "monsterId", "userLv",
// "monsterLv", "friendFlag", "lastLoginTime".
engine::CCDictionary* convertSupportHistoryData(SupportUserData* s);
