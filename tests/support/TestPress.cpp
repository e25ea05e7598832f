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

class TouchCatcher::Layer : public CCLayer {
public:
    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        ++claims;
        return true;
    }
    int claims = 0;
};

TouchCatcher::TouchCatcher(int priority) : m_layer(new Layer())
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(m_layer, priority, true);
}

TouchCatcher::~TouchCatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(m_layer);
    m_layer->release();
}

int TouchCatcher::claims() const { return m_layer->claims; }

} // namespace testing_support
