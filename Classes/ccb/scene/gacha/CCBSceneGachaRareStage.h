#pragma once
// Gem draw staging: opened after a gem, box or campaign draw; plays the draw and opens the
// map result.

#include "ccb/scene/gacha/GachaStageLayer.h"

class CCBSceneGachaRareStage : public GachaStageLayer {
public:
    CCBSceneGachaRareStage() : GachaStageLayer({false, "second_half_gold", "second_half_gold%02d"}) {}
    ~CCBSceneGachaRareStage() override = default;
    CREATE_FUNC(CCBSceneGachaRareStage);
};

CCB_DECLARE_LOADER(CCBSceneGachaRareStageLoader, CCBSceneGachaRareStage, engine::CCLayerLoader);
