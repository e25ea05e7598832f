#pragma once
// PvP party editor.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpPartyEdit : public CCBSceneLayer {
public:
    CCBScenePvpPartyEdit() = default;
    ~CCBScenePvpPartyEdit() override = default;
    CREATE_FUNC(CCBScenePvpPartyEdit);
};

CCB_DECLARE_LOADER(CCBScenePvpPartyEditLoader, CCBScenePvpPartyEdit, engine::CCLayerLoader);
