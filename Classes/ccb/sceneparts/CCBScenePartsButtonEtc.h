#pragma once
// Other-menu lists: button etc.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonEtc : public engine::CCNode {
public:
    CCBScenePartsButtonEtc() = default;
    ~CCBScenePartsButtonEtc() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonEtc)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonEtcLoader, CCBScenePartsButtonEtc, engine::CCNodeLoader);
