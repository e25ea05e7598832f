#pragma once
// Scene-file widget: obj button monster.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBObjButtonMonster : public engine::CCLayer {
public:
    CCBObjButtonMonster() = default;
    ~CCBObjButtonMonster() override = default;
    CREATE_FUNC(CCBObjButtonMonster);
};

CCB_DECLARE_LOADER(CCBObjButtonMonsterLoader, CCBObjButtonMonster, engine::CCLayerLoader);
