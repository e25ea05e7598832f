#pragma once
// The pointing finger: shown at a point, or over two or more points in a loop (fade in
// 0.2 s, wait 0.3 s, move to the next point in 0.3 s); with a single point it stands there.

#include <vector>

#include "engine/base/CCGeometry.h"
#include "engine/sprites/CCSprite.h"

class CCSpriteTargetFinger : public engine::CCSprite {
public:
    static const char* const kPicture;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kWaitSeconds = 0.3f;
    static constexpr float kMoveSeconds = 0.3f;

    CCSpriteTargetFinger() = default;
    ~CCSpriteTargetFinger() override = default;
    // The finger picture when it can be loaded, else a blank sprite.
    static CCSpriteTargetFinger* create();

    void show(const engine::CCPoint& point);
    void showFinger(const std::vector<engine::CCPoint>& points);
    // Stops and hides it.
    void hideFinger();
};
