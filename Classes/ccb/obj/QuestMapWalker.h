#pragma once
// What the party marker and the selection cursor share: a node that walks a map's route.
// The route is the map's route points in order, each known by its location number; a walk
// to a location goes point by point along the route from the current location to the
// target one (straight to the target when the current location is not on the route), a
// fixed distance a frame, and stops there. Location numbers are the digits of a location id
// after its first characters (three for startMove).

#include <string>
#include <vector>

#include "engine/core/CCNode.h"

class CCBQuestPointDataObj;

class QuestMapWalker : public engine::CCNode {
public:
    enum Facing { kFacingUp, kFacingRight, kFacingDown, kFacingLeft };
    enum MoveKind { kMoveWorld = 0, kMoveArea = 1 };
    // Points walked a frame.
    static const float kWalkSpeed;
    // The characters of a location id before its number, for startMove.
    static const size_t kLocationPrefix = 3;

    // The number written after the first `prefix` characters of an id; -1 when there is none.
    static int locationNumber(const std::string& locationId, size_t prefix);

    // The route: the points' positions and the numbers of their location ids.
    void setRoute(const std::vector<CCBQuestPointDataObj*>& points);
    void setCurrentLocationNo(int number) { m_current = number; }
    int getCurrentLocationNo() const { return m_current; }
    void setTargetLocationNo(int number) { m_target = number; }
    int getTargetLocationNo() const { return m_target; }

    // Stands at the point at once, stopped.
    void jump(const engine::CCPoint& point);
    // Walks toward the location of that id (kind 0 on the world map, 1 on an area map); a
    // location that is not on the route leaves the walker where it is.
    void startMove(int kind, const std::string& locationId);
    // One frame of the walk.
    using engine::CCNode::update;
    void update();
    bool isMoving() const { return m_moving; }
    int getMoveKind() const { return m_kind; }
    int getFacing() const { return m_facing; }

protected:
    // After every frame that moved the walker, and once when it stopped (walking false).
    virtual void stepped(bool walking) { (void)walking; }
    // After a jump.
    virtual void jumped() {}

private:
    struct RoutePoint {
        int number;
        engine::CCPoint point;
    };
    int routeIndex(int number) const;

    std::vector<RoutePoint> m_route;
    std::vector<RoutePoint> m_path;  // still to reach, the next first
    int m_current = -1;
    int m_target = -1;
    int m_kind = kMoveWorld;
    int m_facing = kFacingDown;
    bool m_moving = false;
};
