#pragma once
// The map behind the tutorial helper selection and departure: the saved quest's area map with
// the quest's location point 20 points below the window's centre (idling on the second quest's
// timeline at step 40), or for a magic-map area (900 to 998) the draw stage's picture.

namespace engine {
class CCNode;
}

namespace tutorialmap {

// Adds the map to the view and returns it; null when the view or the file is missing.
engine::CCNode* addAreaMap(engine::CCNode* view, int tutorialStep);

} // namespace tutorialmap
