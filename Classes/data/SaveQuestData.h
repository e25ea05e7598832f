#pragma once
// One quest's progress (save section "quests", keyed by quest id "%d").

#include <string>

struct SaveQuestData {
    unsigned questId = 0;  // not stored; callers fill it
    int state = 0;         // 2 when cleared
    int stepAnime = 0;
    int cnt = 0;
    std::string missionState;  // the achieved mission ids, comma-separated
};
