#pragma once
// My page.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneMyPage : public CCBSceneLayer {
public:
    CCBSceneMyPage() = default;
    ~CCBSceneMyPage() override = default;
    CREATE_FUNC(CCBSceneMyPage);
};

CCB_DECLARE_LOADER(CCBSceneMyPageLoader, CCBSceneMyPage, engine::CCLayerLoader);
