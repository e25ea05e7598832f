#include "ccb/sceneparts/QuestDialGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/extensions/CCScrollView.h"

using namespace engine;

namespace questdial {

int focusIndex(const Column& column, float y, int count)
{
    int n = static_cast<int>(std::fabs(std::trunc((y - column.half) / column.spacing)));
    if (n >= count) {
        n = std::max(count - 1, 0);
    }
    return n;
}

float focusScale(float rowY, float y, bool overScrolled)
{
    if (overScrolled) {
        return 1.f;
    }
    const float height = std::trunc(std::fabs(std::trunc(rowY + y)));
    const float d = std::trunc(std::fabs(height - kFocusLine));
    return std::clamp(1.f - d / 54.f, 0.75f, 1.f);
}

bool isOverScrolled(CCScrollView* view, float y)
{
    return view && (y < view->minContainerOffset().y || y > view->maxContainerOffset().y);
}

std::vector<CCPoint> checkCrclCls(const CCPoint& p1, const CCPoint& p2, const CCPoint& centre, float radius)
{
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    const double fx = p1.x - centre.x;
    const double fy = p1.y - centre.y;
    const double a = dx * dx + dy * dy;
    const double b = 2 * (fx * dx + fy * dy);
    const double c = fx * fx + fy * fy - double(radius) * radius;
    const double discriminant = b * b - 4 * a * c;
    if (a == 0 || discriminant < 0) {
        return {};
    }
    auto at = [&](double t) { return CCPoint(float(p1.x + t * dx), float(p1.y + t * dy)); };
    if (discriminant == 0) {
        return {at(-b / (2 * a))};
    }
    const double root = std::sqrt(discriminant);
    return {at((-b - root) / (2 * a)), at((-b + root) / (2 * a))};
}

float circleX(float rowX, float v, const CCPoint& centre, float radius)
{
    float x = centre.x + radius;
    for (const CCPoint& p : checkCrclCls(CCPoint(rowX - 100, -v), CCPoint(rowX + 100, -v), centre, radius)) {
        x = std::min(x, p.x);
    }
    return x;
}

void setBesideFocus(const Column& column, CCNode* offsetNode, int k, int n)
{
    if (offsetNode) {
        offsetNode->setPositionY(k < n ? -column.shift : k > n ? column.shift : 0.f);
    }
}

void placeOnCircle(CCNode* row, CCNode* offsetNode, float viewOffset, const CCPoint& centre, float radius)
{
    if (!row || !offsetNode) {
        return;
    }
    const float v = row->getPositionY() + offsetNode->getPositionY() + viewOffset;
    offsetNode->setPositionX(circleX(row->getPositionX(), v, centre, radius));
}

void fitScrollView(const Column& column, CCScrollView* view, float y, bool immediate)
{
    if (!view || isOverScrolled(view, y)) {
        return;
    }
    view->unscheduleAllSelectors();
    const float target = std::trunc((y - column.half) / column.spacing) * column.spacing;
    if (immediate) {
        view->setContentOffset(CCPoint(0, target), false);
        return;
    }
    const float from = view->getContainer() ? view->getContainer()->getPositionY() : y;
    const float duration = std::min(kSnapLimit, std::fabs(std::trunc(target - from)) / kSnapSpeed);
    view->setContentOffsetInDuration(CCPoint(0, target), duration);
}

} // namespace questdial
