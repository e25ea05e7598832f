#pragma once
// Scene-file widget: navi chara tips OBJ.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBNaviCharaTipsOBJ : public engine::CCNode {
public:
    CCBNaviCharaTipsOBJ() = default;
    ~CCBNaviCharaTipsOBJ() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBNaviCharaTipsOBJ)
};

CCB_DECLARE_LOADER(CCBNaviCharaTipsOBJLoader, CCBNaviCharaTipsOBJ, engine::CCNodeLoader);
