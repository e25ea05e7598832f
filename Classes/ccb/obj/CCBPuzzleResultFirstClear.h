#pragma once
// Scene-file widget: puzzle result first clear.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBPuzzleResultFirstClear : public engine::CCNode {
public:
    CCBPuzzleResultFirstClear() = default;
    ~CCBPuzzleResultFirstClear() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBPuzzleResultFirstClear)
};

CCB_DECLARE_LOADER(CCBPuzzleResultFirstClearLoader, CCBPuzzleResultFirstClear, engine::CCNodeLoader);
