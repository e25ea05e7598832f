#include "sprite/CCSpriteTargetFinger.h"

#include "engine/actions/CCActions.h"
#include "engine/base/CCArray.h"

using namespace engine;

const char* const CCSpriteTargetFinger::kPicture = "images/battle/target_finger.png";

CCSpriteTargetFinger* CCSpriteTargetFinger::create()
{
    auto* finger = new CCSpriteTargetFinger();
    if (!finger->initWithFile(kPicture)) {
        finger->init();
    }
    finger->autorelease();
    return finger;
}

void CCSpriteTargetFinger::show(const CCPoint& point)
{
    stopAllActions();
    setPosition(point);
    setOpacity(255);
    setVisible(true);
}

void CCSpriteTargetFinger::showFinger(const std::vector<CCPoint>& points)
{
    if (points.empty()) {
        hideFinger();
        return;
    }
    show(points.front());
    if (points.size() < 2) {
        return;
    }
    CCArray* steps = CCArray::create();
    for (size_t i = 0; i < points.size(); ++i) {
        const CCPoint& next = points[(i + 1) % points.size()];
        steps->addObject(CCFadeIn::create(kFadeSeconds));
        steps->addObject(CCDelayTime::create(kWaitSeconds));
        steps->addObject(CCMoveTo::create(kMoveSeconds, next));
    }
    setOpacity(0);
    runAction(CCRepeatForever::create(CCSequence::create(steps)));
}

void CCSpriteTargetFinger::hideFinger()
{
    stopAllActions();
    setVisible(false);
}
