#include "support/TestPress.h"

namespace testing_support {

using namespace engine;

CCPoint worldCentre(CCNode* node)
{
    const CCSize& size = node->CCNode::getContentSize();
    return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
}

void press(CCNode* node, int touchId)
{
    CCPoint p = worldCentre(node);
    TouchInput::began(touchId, p);
    TouchInput::ended(touchId, p);
}

CCMenuItem* findMenuItem(CCNode* root, SEL_MenuHandler selector)
{
    if (!root) {
        return nullptr;
    }
    if (auto* item = dynamic_cast<CCMenuItem*>(root); item && item->getSelector() == selector) {
        return item;
    }
    if (CCArray* children = root->getChildren()) {
        for (CCObject* o : children->data()) {
            if (CCMenuItem* found = findMenuItem(static_cast<CCNode*>(o), selector)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace testing_support
