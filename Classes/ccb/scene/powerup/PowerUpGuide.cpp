#include "ccb/scene/powerup/PowerUpGuide.h"

#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace engine;

namespace powerup_guide {

namespace {

const char* const kSupportMessageFile = "interface/sceneparts/CCBScenePartsSupportMessage.ccbi";

} // namespace

CCBScenePartsSupportMessage* createSupportMessage(CCNode* scene, float y)
{
    auto* message = dynamic_cast<CCBScenePartsSupportMessage*>(
        CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kSupportMessageFile));
    if (message && scene) {
        message->setPosition(CCPoint(CCDirector::sharedDirector()->getWinSize().width / 2.f, y));
        message->setAnchorPoint(CCPoint(0, 0));
        scene->addChild(message);
    }
    return message;
}

void addCursor(CCNode* node, int tag, const CCSize& frame, const CCPoint& arrow, float rotation)
{
    if (!node || node->getChildByTag(tag)) {
        return;
    }
    CCBTutorialNavigateCursor* cursor = CCBTutorialNavigateCursor::readObjFile();
    if (!cursor) {
        return;
    }
    const CCSize size = node->getContentSize();
    node->addChild(cursor, 10, tag);
    cursor->setCursolFrameSize(frame);
    if (CCNode* box = cursor->getCursorFrame()) {
        box->setPosition(CCPoint(size.width / 2.f, size.height / 2.f));
    }
    if (CCSprite* pointer = cursor->getArrow()) {
        pointer->setPosition(arrow);
    }
    cursor->setArrowRotation(rotation);
}

void markGuideIcons(CCArray* icons, int cursorAt, int shownAt, const std::function<void(CCNode*)>& addCursorTo)
{
    const int count = icons ? static_cast<int>(icons->count()) : 0;
    for (int i = 0; i < count; ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon) {
            continue;
        }
        if (i == cursorAt) {
            icon->setVisible(true);
            addCursorTo(icon);
            continue;
        }
        if (i == shownAt) {
            icon->setVisible(true);
        }
        icon->setBlackLayerVisible(true);
    }
}

} // namespace powerup_guide
