#include "ccb/obj/CCBScrollbarObj.h"

#include <algorithm>

#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCScrollView.h"

using namespace engine;

const char* const CCBScrollbarObj::kFile = "interface/obj/CCBScrollbarObj.ccbi";

CCBScrollbarObj* CCBScrollbarObj::createFromFileWithInit(CCScrollView* view)
{
    CCBScrollbarObj* bar =
        dynamic_cast<CCBScrollbarObj*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
    if (!bar) {
        bar = create();
    }
    bar->init(view);
    return bar;
}

void CCBScrollbarObj::init(CCScrollView* view)
{
    if (!view) {
        return;
    }
    if (!m_track) {
        m_track = CCLayerColor::create(ccColor4B{0, 0, 0, 96});
        addChild(m_track, 0);
        m_knob = CCLayerColor::create(ccColor4B{255, 255, 255, 192});
        addChild(m_knob, 1);
    }
    const CCSize& viewSize = view->getViewSize();
    m_track->changeWidthAndHeight(kBarWidth, viewSize.height);
    const float contentHeight = view->getContainer() ? view->getContainer()->getContentSize().height : 0.f;
    const float knobHeight =
        contentHeight > viewSize.height ? viewSize.height * viewSize.height / contentHeight : viewSize.height;
    m_knob->changeWidthAndHeight(kBarWidth, knobHeight);
    setContentSize(CCSize(kBarWidth, viewSize.height));
    setAnchorPoint(CCPoint(0.f, 0.f));
    setPosition(CCPoint(std::min(view->getPositionX() + viewSize.width, kMaxRight) - kBarWidth, view->getPositionY()));
    m_initialized = true;
    scrollViewDidScroll(view);
}

// The knob stands at the top when the content's top is shown (offset at its minimum, view
// height less content height) and at the bottom when the content's bottom is (offset 0).
void CCBScrollbarObj::scrollViewDidScroll(CCScrollView* view)
{
    if (!m_initialized || !view) {
        return;
    }
    const float viewHeight = view->getViewSize().height;
    const float contentHeight = view->getContainer() ? view->getContainer()->getContentSize().height : 0.f;
    const float travel = viewHeight - m_knob->getContentSize().height;
    float share = 1.f;
    if (contentHeight > viewHeight) {
        share = std::clamp(view->getContentOffset().y / (viewHeight - contentHeight), 0.f, 1.f);
    }
    m_knob->setPosition(CCPoint(0.f, travel * share));
}
