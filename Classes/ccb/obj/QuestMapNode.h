#pragma once
// What the world and area maps share: the root node of a map file, whose points are found by
// tag, whose route points are its CCBQuestPointDataObj descendants with the route flag, and
// whose timelines run on the manager the reader left in its user object (a scene may take
// that manager over: the map does not become its delegate).

#include <string>
#include <vector>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

class CCBQuestPointDataObj;

class QuestMapNode : public engine::CCNode, public CCBSceneHandler {
public:
    // The position of the child with that tag; the origin when there is none.
    engine::CCPoint getPointOfTag(int tag) const;
    // The route points in the file's order (depth first).
    std::vector<CCBQuestPointDataObj*> getRoutePoints() const;
    // The point whose location id is that text; null when none.
    CCBQuestPointDataObj* findLocationPoint(const std::string& locationId) const;

protected:
    engine::CCBAnimationManager* timelines() const;
    // False when the file has no timeline of that name.
    bool runTimeline(const char* name);
    // True while the named timeline runs.
    bool isTimelineRunning(const char* name) const;
};
