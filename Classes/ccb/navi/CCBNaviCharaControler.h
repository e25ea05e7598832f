#pragma once
// Scene-file widget: navi chara controler.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBNaviCharaControler : public engine::CCNode {
public:
    CCBNaviCharaControler() = default;
    ~CCBNaviCharaControler() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBNaviCharaControler)
};

CCB_DECLARE_LOADER(CCBNaviCharaControlerLoader, CCBNaviCharaControler, engine::CCNodeLoader);
