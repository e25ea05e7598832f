#pragma once
// Quest departure. Its party panels' slot icons and arrows report their touches to it.

#include "ccb/scene/CCBSceneLayer.h"
#include "sprite/SpriteButtonDelegate.h"

class CCBSceneQuestStart : public CCBSceneLayer, public SpriteButtonDelegate {
public:
    CCBSceneQuestStart() = default;
    ~CCBSceneQuestStart() override = default;
    CREATE_FUNC(CCBSceneQuestStart);
};

CCB_DECLARE_LOADER(CCBSceneQuestStartLoader, CCBSceneQuestStart, engine::CCLayerLoader);
