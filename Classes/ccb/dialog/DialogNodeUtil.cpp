#include "ccb/dialog/DialogNodeUtil.h"

#include "ccb/dialog/DialogTouchPriority.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCControlButton.h"

bool isTouchInNode(const engine::CCNode* node, engine::CCTouch* touch)
{
    if (!node || !touch) {
        return false;
    }
    engine::CCPoint p = node->convertTouchToNodeSpace(touch);
    const engine::CCSize& size = node->getContentSize();
    return p.x >= 0.f && p.y >= 0.f && p.x <= size.width && p.y <= size.height;
}

void wireDialogControl(engine::CCControlButton* control, engine::CCObject* target, engine::SEL_CCControlHandler action)
{
    if (control) {
        control->setTouchPriority(kDialogControlTouchPriority);
        control->addTargetWithActionForControlEvents(target, action, engine::CCControlEventTouchUpInside);
    }
}
