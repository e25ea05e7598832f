#pragma once
// Debug lists: list debug reference.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsListDebugReference : public CCBScenePartsListScrollView {
public:
    CCBScenePartsListDebugReference() = default;
    ~CCBScenePartsListDebugReference() override = default;
    CREATE_FUNC(CCBScenePartsListDebugReference);
};

CCB_DECLARE_LOADER(CCBScenePartsListDebugReferenceLoader, CCBScenePartsListDebugReference, CCBScenePartsListScrollViewLoader);
