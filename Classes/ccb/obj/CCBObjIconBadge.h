#pragma once
// Scene-file widget: obj icon badge.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBObjIconBadge : public engine::CCLayer {
public:
    CCBObjIconBadge() = default;
    ~CCBObjIconBadge() override = default;
    CREATE_FUNC(CCBObjIconBadge);
};

CCB_DECLARE_LOADER(CCBObjIconBadgeLoader, CCBObjIconBadge, engine::CCLayerLoader);
