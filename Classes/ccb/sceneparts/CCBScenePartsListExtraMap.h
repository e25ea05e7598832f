#pragma once
// The icon grid of the tutorial's magic-map list; the ends of its timelines need no answer.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"
#include "engine/ccb/CCBAnimationManager.h"

class CCBScenePartsListExtraMap : public CCBScenePartsIconListView, public engine::CCBAnimationManagerDelegate {
public:
    CCBScenePartsListExtraMap() = default;
    ~CCBScenePartsListExtraMap() override = default;
    CREATE_FUNC(CCBScenePartsListExtraMap);

    void completedAnimationSequenceNamed(const char* name) override { (void)name; }
};

CCB_DECLARE_LOADER(CCBScenePartsListExtraMapLoader, CCBScenePartsListExtraMap, CCBScenePartsListScrollViewLoader);
