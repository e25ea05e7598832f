#include "ccb/obj/QuestMapWalker.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "ccb/obj/CCBQuestPointDataObj.h"

using namespace engine;

const float QuestMapWalker::kWalkSpeed = 2.f;

int QuestMapWalker::locationNumber(const std::string& locationId, size_t prefix)
{
    if (locationId.size() <= prefix) {
        return -1;
    }
    const std::string digits = locationId.substr(prefix);
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return -1;
        }
    }
    return digits.size() > 9 ? -1 : std::atoi(digits.c_str());
}

void QuestMapWalker::setRoute(const std::vector<CCBQuestPointDataObj*>& points)
{
    m_route.clear();
    for (CCBQuestPointDataObj* point : points) {
        if (point) {
            m_route.push_back(RoutePoint{locationNumber(point->getLocationId(), kLocationPrefix), point->getPosition()});
        }
    }
}

int QuestMapWalker::routeIndex(int number) const
{
    if (number < 0) {
        return -1;
    }
    for (size_t i = 0; i < m_route.size(); ++i) {
        if (m_route[i].number == number) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void QuestMapWalker::jump(const CCPoint& point)
{
    setPosition(point);
    m_path.clear();
    m_moving = false;
    jumped();
}

void QuestMapWalker::startMove(int kind, const std::string& locationId)
{
    m_kind = kind;
    const int target = locationNumber(locationId, kLocationPrefix);
    const int to = routeIndex(target);
    if (to < 0) {
        return;
    }
    m_target = target;
    m_path.clear();
    const int from = routeIndex(m_current);
    if (from < 0 || from == to) {
        m_path.push_back(m_route[to]);
    } else {
        const int step = from < to ? 1 : -1;
        for (int i = from + step; i != to + step; i += step) {
            m_path.push_back(m_route[i]);
        }
    }
    m_moving = true;
}

void QuestMapWalker::update()
{
    if (!m_moving) {
        return;
    }
    float budget = kWalkSpeed;
    while (!m_path.empty()) {
        const RoutePoint next = m_path.front();
        const CCPoint delta = next.point - getPosition();
        const float distance = delta.getLength();
        if (distance > 0.f) {
            m_facing = std::fabs(delta.x) > std::fabs(delta.y) ? (delta.x > 0.f ? kFacingRight : kFacingLeft)
                                                                : (delta.y > 0.f ? kFacingUp : kFacingDown);
        }
        if (distance > budget) {
            setPosition(getPosition() + CCPoint(delta.x * budget / distance, delta.y * budget / distance));
            stepped(true);
            return;
        }
        budget -= distance;
        setPosition(next.point);
        m_current = next.number;
        m_path.erase(m_path.begin());
    }
    m_moving = false;
    stepped(false);
}
