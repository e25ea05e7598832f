#include "ccb/scene/CCBSceneQuestMap.h"

#include <vector>

#include "map/PopupMessageLayer.h"

namespace {
const float kPopupRemoveDelay = 0.5f;
}

void CCBSceneQuestMap::removePopupMessage()
{
    scheduleOnce(schedule_selector(CCBSceneQuestMap::removeFinishedPopups), kPopupRemoveDelay);
}

void CCBSceneQuestMap::removeFinishedPopups(float)
{
    std::vector<engine::CCNode*> finished;
    if (engine::CCArray* children = getChildren()) {
        for (unsigned int i = 0; i < children->count(); ++i) {
            auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
            auto* popup = dynamic_cast<PopupMessageLayer*>(child->getChildByTag(PopupMessageLayer::kLayerTag));
            if (popup != nullptr && popup->getStatus() == MESSAGE_STATUS_FINISHED) {
                finished.push_back(child);
            }
        }
    }
    for (engine::CCNode* child : finished) {
        removeChild(child, true);
    }
}
