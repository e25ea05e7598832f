#pragma once
// Party member selection: party all select.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePartyAllSelect : public CCBSceneLayer {
public:
    CCBScenePartyAllSelect() = default;
    ~CCBScenePartyAllSelect() override = default;
    CREATE_FUNC(CCBScenePartyAllSelect);
};

CCB_DECLARE_LOADER(CCBScenePartyAllSelectLoader, CCBScenePartyAllSelect, engine::CCLayerLoader);
