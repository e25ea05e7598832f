#pragma once
// Party member selection: party select.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePartySelect : public CCBSceneLayer {
public:
    CCBScenePartySelect() = default;
    ~CCBScenePartySelect() override = default;
    CREATE_FUNC(CCBScenePartySelect);
};

CCB_DECLARE_LOADER(CCBScenePartySelectLoader, CCBScenePartySelect, engine::CCLayerLoader);
