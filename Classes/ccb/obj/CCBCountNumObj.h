#pragma once
// Scene-file widget: count num obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLabelBMFontLoader.h"
#include "engine/labels/CCLabelBMFont.h"

class CCBCountNumObj : public engine::CCLabelBMFont {
public:
    CCBCountNumObj() = default;
    ~CCBCountNumObj() override = default;
    CREATE_FUNC(CCBCountNumObj);
};

CCB_DECLARE_LOADER(CCBCountNumObjLoader, CCBCountNumObj, engine::CCLabelBMFontLoader);
