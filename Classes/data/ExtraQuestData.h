#pragma once
// One owned extra map, a magic map (save section "magicmap", keyed by inventory id "%d").

struct ExtraQuestData {
    int serialid = 0;
    int clear_count = 0;
    int count = 0;
    int rarity = 0;  // not stored
    int getnew = 0;
    int mapkeyid = 0;
    int gettime = 0;
    int deleteflg = 0;
};
