#pragma once
// Caption bar.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePartsCaption : public CCBSceneLayer {
public:
    CCBScenePartsCaption() = default;
    ~CCBScenePartsCaption() override = default;
    CREATE_FUNC(CCBScenePartsCaption);
};

CCB_DECLARE_LOADER(CCBScenePartsCaptionLoader, CCBScenePartsCaption, engine::CCLayerLoader);
