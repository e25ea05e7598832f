#pragma once
// A party slot (save section "team", keyed "%04d"): monster inventory ids, -1 when empty.

struct SaveTeamData {
    int leader = -1;
    int member1 = -1;
    int member2 = -1;
    int member3 = -1;
    int member4 = -1;
};
