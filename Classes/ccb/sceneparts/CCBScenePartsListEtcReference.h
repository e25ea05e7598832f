#pragma once
// Other-menu lists: list etc reference.

#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

class CCBScenePartsListEtcReference : public CCBScenePartsListScrollView {
public:
    CCBScenePartsListEtcReference() = default;
    ~CCBScenePartsListEtcReference() override = default;
    CREATE_FUNC(CCBScenePartsListEtcReference);
};

CCB_DECLARE_LOADER(CCBScenePartsListEtcReferenceLoader, CCBScenePartsListEtcReference, CCBScenePartsListScrollViewLoader);
