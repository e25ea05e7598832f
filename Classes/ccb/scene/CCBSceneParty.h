#pragma once
// Party editing and local party data.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneParty : public CCBSceneLayer {
public:
    CCBSceneParty() = default;
    ~CCBSceneParty() override = default;
    CREATE_FUNC(CCBSceneParty);
};

CCB_DECLARE_LOADER(CCBScenePartyLoader, CCBSceneParty, engine::CCLayerLoader);
