#include "ccb/obj/QuestMapNode.h"

#include <cstring>

#include "ccb/obj/CCBQuestPointDataObj.h"
#include "ccb/obj/NodeWalk.h"

using namespace engine;

CCPoint QuestMapNode::getPointOfTag(int tag) const
{
    CCNode* child = getChildByTag(tag);
    return child ? child->getPosition() : CCPoint();
}

std::vector<CCBQuestPointDataObj*> QuestMapNode::getRoutePoints() const
{
    std::vector<CCBQuestPointDataObj*> route;
    forEachDescendant<CCBQuestPointDataObj>(this, [&](CCBQuestPointDataObj* point) {
        if (point->isRoute()) {
            route.push_back(point);
        }
    });
    return route;
}

CCBQuestPointDataObj* QuestMapNode::findLocationPoint(const std::string& locationId) const
{
    CCBQuestPointDataObj* found = nullptr;
    forEachDescendant<CCBQuestPointDataObj>(this, [&](CCBQuestPointDataObj* point) {
        if (!found && !locationId.empty() && point->getLocationId() == locationId) {
            found = point;
        }
    });
    return found;
}

CCBAnimationManager* QuestMapNode::timelines() const
{
    return dynamic_cast<CCBAnimationManager*>(getUserObject());
}

bool QuestMapNode::runTimeline(const char* name)
{
    CCBAnimationManager* manager = timelines();
    if (!manager || !manager->hasSequenceNamed(name)) {
        return false;
    }
    manager->runAnimationsForSequenceNamed(name);
    return true;
}

bool QuestMapNode::isTimelineRunning(const char* name) const
{
    CCBAnimationManager* manager = timelines();
    const char* running = manager ? manager->getRunningSequenceName() : nullptr;
    return running && std::strcmp(running, name) == 0;
}
