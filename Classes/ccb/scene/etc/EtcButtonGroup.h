#pragma once
// The two big choice buttons that the support and guest-bind pages put in their button group.

#include "engine/core/CCNode.h"

class CCBScenePartsListButtonDelegate;

namespace etc_buttons {

// Reads the two buttons with the texts of the keys, tags them 0 and 1 from the top (65 points
// apart), reporting to the delegate, and plays their "SceneIn".
void addBigButtons(engine::CCNode* group, const char* const (&textKeys)[2], CCBScenePartsListButtonDelegate* delegate);
void playOnButtons(engine::CCNode* group, const char* timeline);
void setButtonsEnabled(engine::CCNode* group, bool enabled);

} // namespace etc_buttons
