#pragma once
// Scene-file widget: navi charactor.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBNaviCharactor : public engine::CCNode {
public:
    CCBNaviCharactor() = default;
    ~CCBNaviCharactor() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBNaviCharactor)
};

CCB_DECLARE_LOADER(CCBNaviCharactorLoader, CCBNaviCharactor, engine::CCNodeLoader);
