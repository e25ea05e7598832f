#pragma once
// The tutorial's quest dial: the quest menu dial's column, filled with the single tutorial area
// and the one quest of the current tutorial step.

#include "ccb/sceneparts/CCBScenePartsQuestMenuDial.h"

class CCBScenePartsTutorialQuestMenuDial : public CCBScenePartsQuestMenuDial {
public:
    static constexpr int kArea = 999;
    static constexpr int kFirstQuest = 99990101;
    static constexpr int kSecondQuest = 99990201;

    CCBScenePartsTutorialQuestMenuDial() = default;
    ~CCBScenePartsTutorialQuestMenuDial() override = default;
    CREATE_FUNC(CCBScenePartsTutorialQuestMenuDial);

    // Area 999 when its saved record exists with a state other than -1.
    void initTutorialAreaMenu();
    // The quest of the step in area 999: 99990101 at 20, 99990201 at 40, none otherwise.
    void initTutorialQuestMenu(int tutorialStep);
    // The quest a step offers (0 for none).
    static int questOfStep(int tutorialStep);
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialQuestMenuDialLoader, CCBScenePartsTutorialQuestMenuDial, engine::CCLayerLoader);
