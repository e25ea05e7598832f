#pragma once
// A PvP menu row with the look and behaviour of the prize box row under its own text keys.

#include "ccb/sceneparts/CCBScenePartsPvpGachaMenuItem.h"

class CCBScenePartsPvpMatchingMenuItem : public CCBScenePartsPvpGachaMenuItem {
public:
    CCBScenePartsPvpMatchingMenuItem() : CCBScenePartsPvpGachaMenuItem("CCBSCENEPARTSPVPMATCHINGMENUITEM") {}
    ~CCBScenePartsPvpMatchingMenuItem() override = default;
    CREATE_FUNC(CCBScenePartsPvpMatchingMenuItem);
};
