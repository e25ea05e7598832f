#pragma once
// One mini-map entry: the room entered and the room number the mini map kept with it.

struct SAVE_MINIMAP_DATA {
    int roomIndex = 0;
    int tagBase = 0;
};
