#pragma once
// Scene-file widget: tutorial arrow obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBTutorialArrowObj : public engine::CCNode {
public:
    CCBTutorialArrowObj() = default;
    ~CCBTutorialArrowObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBTutorialArrowObj)
};

CCB_DECLARE_LOADER(CCBTutorialArrowObjLoader, CCBTutorialArrowObj, engine::CCNodeLoader);
