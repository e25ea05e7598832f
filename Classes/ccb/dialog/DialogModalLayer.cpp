#include "ccb/dialog/DialogModalLayer.h"

#include "ccb/dialog/DialogTouchPriority.h"

using namespace engine;

bool DialogModalLayer::init()
{
    if (!CCLayer::init()) {
        return false;
    }
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(kDialogBackTouchPriority);
    return true;
}

void DialogModalLayer::onEnter()
{
    setTouchEnabled(true);
    CCLayer::onEnter();
}

bool DialogModalLayer::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    (void)touch;
    (void)event;
    for (CCNode* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}
