#pragma once
// What the monster and magic-map power-up screens share: the experience bars of the base and
// the material lists' scroll state.

namespace engine {
class CCScale9Sprite;
class CCScrollView;
}

namespace powerup_screen {

// The base's bar at cur of need points (full at or past need, hidden at width 0) and, when
// preview is on and wider, the bar after the materials' experience; 212 x 7 at most.
void setExpGauges(engine::CCScale9Sprite* bar, engine::CCScale9Sprite* upBar, float cur, float need, float after,
                  bool preview);
// The material lists keep their position in the second scroll state.
void restoreMaterialScroll(engine::CCScrollView* grid);
void saveMaterialScroll(engine::CCScrollView* grid);

} // namespace powerup_screen
