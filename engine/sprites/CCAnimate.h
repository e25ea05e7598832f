#pragma once
// Plays a sprite-frame animation on a sprite: frame i shows once its share of the delay units
// has passed, over the animation's duration times its loops. With restore-original-frame the
// sprite gets back the frame it had when the action started, once the action stops.

#include <vector>

#include "engine/actions/CCActionInterval.h"

namespace engine {

class CCAnimation;
class CCSpriteFrame;

class CCAnimate : public CCActionInterval {
public:
    CCAnimate() = default;
    ~CCAnimate() override;
    static CCAnimate* create(CCAnimation* animation);
    bool initWithAnimation(CCAnimation* animation);
    CCAnimation* getAnimation() const { return m_pAnimation; }

    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

private:
    CCAnimation* m_pAnimation = nullptr;
    std::vector<float> m_splitTimes;  // start of each frame, as a share of one loop
    size_t m_nextFrame = 0;
    unsigned int m_executedLoops = 0;
    CCSpriteFrame* m_pOrigFrame = nullptr;
};

} // namespace engine
