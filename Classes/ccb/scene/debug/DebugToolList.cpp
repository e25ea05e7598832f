#include "ccb/scene/debug/DebugToolList.h"

#ifdef GAME_DEBUG_TOOLS

#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/draw/CCClippingNode.h"
#include "engine/draw/CCDrawNode.h"

using namespace engine;

namespace debugtool {

void sizeList(CCScrollView* view, const CCSize& viewSize, float contentHeight)
{
    view->setViewSize(viewSize);
    view->setContentSize(CCSize(viewSize.width, contentHeight));
    view->setContentOffset(CCPoint(0.f, viewSize.height - contentHeight * 0.5f));
}

void clipToView(CCScrollView* view, const CCSize& viewSize)
{
    CCNode* parent = view->getParent();
    if (!parent || dynamic_cast<CCClippingNode*>(parent)) {
        return;
    }
    CCDrawNode* stencil = CCDrawNode::create();
    const CCPoint origin = view->getPosition();
    CCPoint corners[4] = {origin, CCPoint(origin.x + viewSize.width, origin.y),
                          CCPoint(origin.x + viewSize.width, origin.y + viewSize.height),
                          CCPoint(origin.x, origin.y + viewSize.height)};
    const ccColor4F white{1.f, 1.f, 1.f, 1.f};
    stencil->drawPolygon(corners, 4, white, 0.f, white);
    CCClippingNode* clip = CCClippingNode::create(stencil);
    view->retain();
    view->removeFromParentAndCleanup(false);
    clip->addChild(view);
    view->release();
    parent->addChild(clip);
}

void openHomePage()
{
    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    CCScene* home = scenes->createScene(scenes->getSceneFilePath("CCBSceneMyPage.ccbi"), nullptr, nullptr);
    if (home) {
        CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(0.5f, home));
    }
}

} // namespace debugtool

#endif
