#pragma once
// List scroll view and paged common list view: list scroll view.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCScrollViewLoader.h"
#include "engine/extensions/CCScrollView.h"

class CCBScenePartsListScrollView : public engine::CCScrollView {
public:
    CCBScenePartsListScrollView() = default;
    ~CCBScenePartsListScrollView() override = default;
    CREATE_FUNC(CCBScenePartsListScrollView);
};

CCB_DECLARE_LOADER(CCBScenePartsListScrollViewLoader, CCBScenePartsListScrollView, engine::CCScrollViewLoader);
