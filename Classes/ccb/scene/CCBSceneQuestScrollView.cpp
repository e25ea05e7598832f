#include "ccb/scene/CCBSceneQuestScrollView.h"

using namespace engine;

bool CCBSceneQuestScrollView::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    if (!isScrolling()) {
        m_untouched = false;
    }
    return CCScrollView::ccTouchBegan(touch, event);
}
