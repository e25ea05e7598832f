#pragma once
// An animated tile: its own sheet "images/quest/map/mc<id>" with frames "mc<id>_01.png" up to
// the first gap, drawn through a batch of the sheet, and four animations of 0.1 s a frame: the
// loop, forward once, backward once (without the last frame) and the still of frame 01.

#include "map/BaseTile.h"

namespace engine {
class CCAction;
class CCSpriteBatchNode;
}

class AnimTile : public BaseTile {
public:
    static AnimTile* create();
    ~AnimTile() override;

    // Without a room the tile has no picture. The size is not used.
    virtual void initialize(engine::CCNode* room, const MAP_ROOM_TILE& tile, const engine::CCSize& size);
    // 1 loop (not restarted while looping), 2 backward, 3 stop on the current frame, any other
    // forward once.
    virtual void playMotion(int motion);
    // Takes up the loop again after motion 1.
    void resumeAnim();

    int getMotion() const { return m_motion; }
    bool isLooping() const { return m_looping; }
    int getFrameCount() const { return m_frameCount; }
    int getBackwardFrameCount() const { return m_backwardCount; }

protected:
    // The batch's place: the room's parent at the z index (the effect tile: the map layer).
    virtual void addBatch(engine::CCNode* room, engine::CCSpriteBatchNode* batch, int zIndex);
    void stop(engine::CCAction* action);
    void restart(engine::CCAction* action);

    engine::CCAction* m_loop = nullptr;
    engine::CCAction* m_forward = nullptr;
    engine::CCAction* m_backward = nullptr;
    engine::CCAction* m_still = nullptr;
    int m_cell = 0;
    int m_motion = -1;
    bool m_looping = false;
    int m_frameCount = 0;
    int m_backwardCount = 0;
};
