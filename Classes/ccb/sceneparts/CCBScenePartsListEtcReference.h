#pragma once
// The monster-library grid of the reference scene: an icon list the scene builds with its
// reference kind and sort mode.

#include "ccb/sceneparts/CCBScenePartsIconListView.h"

class CCBScenePartsListEtcReference : public CCBScenePartsIconListView {
public:
    CCBScenePartsListEtcReference() = default;
    ~CCBScenePartsListEtcReference() override = default;
    CREATE_FUNC(CCBScenePartsListEtcReference);
};

CCB_DECLARE_LOADER(CCBScenePartsListEtcReferenceLoader, CCBScenePartsListEtcReference, CCBScenePartsListScrollViewLoader);
