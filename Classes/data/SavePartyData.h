#pragma once
// A party slot with the helper's place and the party's totals of its members' stats.

struct SavePartyData {
    int leader = -1;
    int member1 = -1;
    int member2 = -1;
    int member3 = -1;
    int member4 = -1;
    int helper = -1;  // the getters leave it empty
    int hp = 0;
    int mp = 0;
    int attack = 0;
    int defence = 0;
    int speed = 0;

    int place(int i) const
    {
        const int places[6] = {leader, member1, member2, member3, member4, helper};
        return places[i];
    }
};
