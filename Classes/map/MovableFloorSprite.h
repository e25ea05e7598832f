#pragma once
// A moving floor tile; its type value is the direction (1 up, 2 right, 3 down, 4 left), which
// the room answers from the record.

#include "map/StillTile.h"

class MovableFloorSprite : public StillTile {
public:
    static MovableFloorSprite* create();
};
