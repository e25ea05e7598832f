#pragma once
// A still tile of a dungeon room, and the table of the map's object tiles: object id to
// picture file (engine strings made when the library loads and kept for the process).

#include "engine/base/CCValue.h"
#include "map/StillTile.h"

class NormalTile : public StillTile {
public:
    static NormalTile* create();

    struct TileObject {
        int id;
        engine::CCString* picture;
    };
    static const TileObject tileObjTbl[12];

protected:
    bool anchorsTopLeft() const override { return true; }
};
