#include "map/NormalTile.h"

namespace {

engine::CCString* kept(const char* file)
{
    return new engine::CCString(file);  // never released
}

} // namespace

// Not in numeric order: the corner pieces, the walls, then the tower routes.
const NormalTile::TileObject NormalTile::tileObjTbl[12] = {
    {55020001, kept("images/quest/map/objLU.png")},
    {55020002, kept("images/quest/map/objRU.png")},
    {55020004, kept("images/quest/map/objLD.png")},
    {55020003, kept("images/quest/map/objRD.png")},
    {55020007, kept("images/quest/map/wallD.png")},
    {55020008, kept("images/quest/map/wallL.png")},
    {55020006, kept("images/quest/map/wallR.png")},
    {55020005, kept("images/quest/map/wallU.png")},
    {55010001, kept("images/quest/map/tower_route_u.png")},
    {55010002, kept("images/quest/map/tower_route_r.png")},
    {55010003, kept("images/quest/map/tower_route_d.png")},
    {55010004, kept("images/quest/map/tower_route_l.png")},
};
