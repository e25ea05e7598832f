#pragma once
// The bent, snapping column shared by the quest menu dial and the quest dial list: rows a
// fixed spacing apart from y 90, the focus line at height 90 of the scroll view, the focused
// row scaled by its distance from the line and every row slid along a circle.
//
// The quest dials (`Classes/ccb/sceneparts`): `CCBScenePartsQuestMenuDial` (rows of
// `CCBScenePartsQuestMenu`) and `CCBScenePartsListQuestDial` (rows of
// `CCBScenePartsButtonQuestDial`, entries handed over with `setEntries`) are the containers of
// their scene's scroll view; the bent column, focus scale and snaps they share live in
// `QuestDialGeometry`. The host ticks them with `update` / `myUpdate` and snaps with
// `fitScrollView` when its view stops.

#include <vector>

#include "engine/base/CCGeometry.h"

namespace engine {
class CCNode;
class CCScrollView;
}

namespace questdial {

constexpr float kFocusLine = 90.f;
constexpr float kSnapLimit = 0.3f;    // seconds
constexpr float kSnapSpeed = 100.f;   // points per second

struct Column {
    float spacing;  // between rows
    float half;     // the focus row's boundary offset (about half the spacing)
    float shift;    // of the rows beside the focused one
};

// |trunc((y - half) / spacing)|, at most count - 1 and not below 0.
int focusIndex(const Column& column, float y, int count);
// 1 while over-scrolled; otherwise 1 - d / 54 within 0.75 .. 1, d the whole-point distance of
// the row from the focus line.
float focusScale(float rowY, float y, bool overScrolled);
// Whether the offset lies outside the scroll view's range.
bool isOverScrolled(engine::CCScrollView* view, float y);
// The points where the line through p1 and p2 meets the circle: none, the touching one, or two.
std::vector<engine::CCPoint> checkCrclCls(const engine::CCPoint& p1, const engine::CCPoint& p2,
                                          const engine::CCPoint& centre, float radius);
// The x of a row at height v of the view: the nearer crossing of its line with the circle,
// at most centre x + radius.
float circleX(float rowX, float v, const engine::CCPoint& centre, float radius);
// The offset node of row k moved by the shift away from the focused row n (0 on it).
void setBesideFocus(const Column& column, engine::CCNode* offsetNode, int k, int n);
// The row's offset node slid along the circle for the row's height in the view.
void placeOnCircle(engine::CCNode* row, engine::CCNode* offsetNode, float viewOffset, const engine::CCPoint& centre,
                   float radius);
// Snaps the view to the row boundary nearest y (nothing when y is outside its range): at once,
// or at 100 points per second for at most 0.3 s from the container's y. The glide stops.
void fitScrollView(const Column& column, engine::CCScrollView* view, float y, bool immediate);

} // namespace questdial
