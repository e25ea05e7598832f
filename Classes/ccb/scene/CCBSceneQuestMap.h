#pragma once
// Dungeon scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneQuestMap : public CCBSceneLayer {
public:
    CCBSceneQuestMap() = default;
    ~CCBSceneQuestMap() override = default;
    CREATE_FUNC(CCBSceneQuestMap);

    // Takes a finished pop-up message scene off this scene after 0.5 s.
    void removePopupMessage();

private:
    void removeFinishedPopups(float dt);
};

CCB_DECLARE_LOADER(CCBSceneQuestMapLoader, CCBSceneQuestMap, engine::CCLayerLoader);
