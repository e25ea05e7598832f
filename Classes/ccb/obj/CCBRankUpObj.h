#pragma once
// Scene-file widget: rank up obj.

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBRankUpObj : public CCBSceneLayer {
public:
    CCBRankUpObj() = default;
    ~CCBRankUpObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBRankUpObj)
};

CCB_DECLARE_LOADER(CCBRankUpObjLoader, CCBRankUpObj, engine::CCNodeLoader);
