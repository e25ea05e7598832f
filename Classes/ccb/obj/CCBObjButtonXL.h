#pragma once
// Scene-file widget: obj button XL.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBObjButtonXL : public engine::CCLayer {
public:
    CCBObjButtonXL() = default;
    ~CCBObjButtonXL() override = default;
    CREATE_FUNC(CCBObjButtonXL);
};

CCB_DECLARE_LOADER(CCBObjButtonXLLoader, CCBObjButtonXL, engine::CCLayerLoader);
