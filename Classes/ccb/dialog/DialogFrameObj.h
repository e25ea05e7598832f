#pragma once
// Dialog part placed by scene files: dialog frame obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class DialogFrameObj : public engine::CCNode {
public:
    DialogFrameObj() = default;
    ~DialogFrameObj() override = default;
    CCB_CREATE_WITHOUT_INIT(DialogFrameObj)
};

CCB_DECLARE_LOADER(DialogFrameObjLoader, DialogFrameObj, engine::CCNodeLoader);
