#pragma once
// A still tile of a dungeon room. For now the table of the map's object tiles: object id to
// picture file (engine strings made when the library loads and kept for the process).

#include "engine/base/CCValue.h"
#include "engine/sprites/CCSprite.h"

class NormalTile : public engine::CCSprite {
public:
    struct TileObject {
        int id;
        engine::CCString* picture;
    };
    static const TileObject tileObjTbl[12];
};
