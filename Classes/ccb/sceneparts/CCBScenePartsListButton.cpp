#include "ccb/sceneparts/CCBScenePartsListButton.h"

#include "engine/ccb/CCBAnimationManager.h"
#include "engine/extensions/CCScrollView.h"

using namespace engine;

void CCBScenePartsListButton::runAnimationsForSequenceNamed(const char* name, float tweenDuration)
{
    if (auto* manager = dynamic_cast<CCBAnimationManager*>(getUserObject())) {
        manager->runAnimationsForSequenceNamedTweenDuration(name, tweenDuration);
    }
}

bool CCBScenePartsListButton::isInVisibleWindow(CCNode* sender) const
{
    CCScrollView* view = nullptr;
    for (CCNode* node = getParent(); node && !view; node = node->getParent()) {
        view = dynamic_cast<CCScrollView*>(node);
    }
    if (!view || !sender) {
        return true;
    }
    const CCPoint anchor = sender->getAnchorPointInPoints();
    const float y = sender->convertToWorldSpace(anchor).y;
    const float half = sender->getContentSize().height * sender->getAnchorPoint().y;
    const int top = static_cast<int>(y + half);
    const int bottom = static_cast<int>(y - half);
    const int viewBottom = static_cast<int>(view->getPosition().y);
    const int viewTop = viewBottom + static_cast<int>(view->getViewSize().height);
    return top > viewBottom && bottom < viewTop;
}

void CCBScenePartsListButton::pressedButton(CCObject* sender, unsigned int)
{
    if (!m_delegate) {
        return;
    }
    if (isInVisibleWindow(dynamic_cast<CCNode*>(sender))) {
        m_delegate->pressedListButton(this);
    }
}
