#pragma once
// One area's progress (save section "areas", keyed by area id "%d").

struct SaveAreaData {
    int state = -1;
    int stepAnime = 0;
    int cnt = 0;
};
