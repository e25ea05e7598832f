#pragma once
// The still tiles: a picture from the room's shared texture of its image id, added to the
// room's parent at the record's z index.

#include "map/BaseTile.h"

namespace engine {
class CCSpriteBatchNode;
}

class StillTile : public BaseTile {
public:
    // Without a room or a batch the tile has no picture. The size and the type value are not kept.
    virtual void initialize(engine::CCNode* room, engine::CCSpriteBatchNode* batch, const MAP_ROOM_TILE& tile,
                            const engine::CCSize& size, int type);

protected:
    // NormalTile anchors its picture at the top-left corner; the floors keep the centre.
    virtual bool anchorsTopLeft() const { return false; }
};
