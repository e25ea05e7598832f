#pragma once
// The empty list container of the options scene; it takes its scroll view on entering the stage.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartslListContainer.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsListEtcOption : public CCBScenePartslListContainer, public engine::CCBAnimationManagerDelegate {
public:
    CCBScenePartsListEtcOption() = default;
    ~CCBScenePartsListEtcOption() override = default;
    CREATE_FUNC(CCBScenePartsListEtcOption);

    void onEnter() override;
    void completedAnimationSequenceNamed(const char*) override {}
};

CCB_DECLARE_LOADER(CCBScenePartsListEtcOptionLoader, CCBScenePartsListEtcOption, engine::CCLayerLoader);
