#pragma once
// Scene-file widget: gauge bar obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCScale9SpriteLoader.h"
#include "engine/extensions/CCScale9Sprite.h"

class CCBGaugeBarObj : public engine::CCScale9Sprite {
public:
    CCBGaugeBarObj() = default;
    ~CCBGaugeBarObj() override = default;
    CREATE_FUNC(CCBGaugeBarObj);
};

CCB_DECLARE_LOADER(CCBGaugeBarObjLoader, CCBGaugeBarObj, engine::CCScale9SpriteLoader);
