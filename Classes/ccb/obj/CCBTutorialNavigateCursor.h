#pragma once
// Scene-file widget: tutorial navigate cursor.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBTutorialNavigateCursor : public engine::CCNode {
public:
    CCBTutorialNavigateCursor() = default;
    ~CCBTutorialNavigateCursor() override = default;
    CREATE_FUNC(CCBTutorialNavigateCursor);
};

CCB_DECLARE_LOADER(CCBTutorialNavigateCursorLoader, CCBTutorialNavigateCursor, engine::CCNodeLoader);
