#pragma once
// The mission values that outlive a quest (kept in the mission side file).

struct MissionParam {
    int firstQuestId = 0;
    int deadFlag = 0;
};
