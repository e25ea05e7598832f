#pragma once
// Item and master-monster pop-ups: pop monster status.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopMonsterStatus : public engine::CCNode {
public:
    CCBScenePartsPopMonsterStatus() = default;
    ~CCBScenePartsPopMonsterStatus() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopMonsterStatus)
};

CCB_DECLARE_LOADER(CCBScenePartsPopMonsterStatusLoader, CCBScenePartsPopMonsterStatus, engine::CCNodeLoader);
