#pragma once
// The reset button of the prize box row ("interface/sceneparts/pvp/CCBScenePartsButtonPvpFukubikiReset.ccbi").

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"
#include "engine/ccb/CCNodeLoader.h"

class CCBScenePartsButtonPvpFukubikiReset : public CCBScenePartsSimpleButton {
public:
    static constexpr const char* kFile = "interface/sceneparts/pvp/CCBScenePartsButtonPvpFukubikiReset.ccbi";

    CCBScenePartsButtonPvpFukubikiReset() = default;
    ~CCBScenePartsButtonPvpFukubikiReset() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonPvpFukubikiReset)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonPvpFukubikiResetLoader, CCBScenePartsButtonPvpFukubikiReset, engine::CCNodeLoader);
