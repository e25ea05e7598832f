#pragma once
// An effect tile: an animated sheet on the map layer (z index + 1500), hidden until its first
// motion, which places it from an origin point and never loops.

#include "map/AnimTile.h"

class EffTile : public AnimTile {
public:
    static EffTile* create();

    void initialize(engine::CCNode* room, const MAP_ROOM_TILE& tile, const engine::CCSize& size) override;
    void playMotion(int motion) override { playMotion(motion, engine::CCPoint()); }
    virtual void playMotion(int motion, const engine::CCPoint& origin);

protected:
    void addBatch(engine::CCNode* room, engine::CCSpriteBatchNode* batch, int zIndex) override;
};
