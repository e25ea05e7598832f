#pragma once
// Extra-map skip selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneExtraMapSkipSelect : public CCBSceneLayer {
public:
    CCBSceneExtraMapSkipSelect() = default;
    ~CCBSceneExtraMapSkipSelect() override = default;
    CREATE_FUNC(CCBSceneExtraMapSkipSelect);
};

CCB_DECLARE_LOADER(CCBSceneExtraMapSkipSelectLoader, CCBSceneExtraMapSkipSelect, engine::CCLayerLoader);
