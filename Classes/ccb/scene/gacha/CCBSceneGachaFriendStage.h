#pragma once
// Friend-point draw staging: the twin of the gem staging with its own pictures, timelines and
// the "S" and "SS" results held until a tap.

#include "ccb/scene/gacha/GachaStageLayer.h"

class CCBSceneGachaFriendStage : public GachaStageLayer {
public:
    CCBSceneGachaFriendStage() : GachaStageLayer({true, "second_half01", "second_half%02d"}) {}
    ~CCBSceneGachaFriendStage() override = default;
    CREATE_FUNC(CCBSceneGachaFriendStage);
};

CCB_DECLARE_LOADER(CCBSceneGachaFriendStageLoader, CCBSceneGachaFriendStage, engine::CCLayerLoader);
