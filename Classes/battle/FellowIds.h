#pragma once
// A monster that joined the party during a battle: its kind and level.

struct FellowIds {
    int serialId = 0;
    int level = 0;
};
