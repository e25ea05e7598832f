#pragma once
// A damage floor tile; its type value is the damage, which the room answers from the record.

#include "map/StillTile.h"

class DamageFloorSprite : public StillTile {
public:
    static DamageFloorSprite* create();
};
