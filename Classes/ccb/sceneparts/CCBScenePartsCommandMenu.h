#pragma once
// Quest-map command menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePartsCommandMenu : public CCBSceneLayer {
public:
    CCBScenePartsCommandMenu() = default;
    ~CCBScenePartsCommandMenu() override = default;
    CREATE_FUNC(CCBScenePartsCommandMenu);
};

CCB_DECLARE_LOADER(CCBScenePartsCommandMenuLoader, CCBScenePartsCommandMenu, engine::CCLayerLoader);
