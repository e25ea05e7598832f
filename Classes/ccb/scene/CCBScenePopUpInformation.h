#pragma once
// Pop-up information.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePopUpInformation : public CCBSceneLayer {
public:
    CCBScenePopUpInformation() = default;
    ~CCBScenePopUpInformation() override = default;
    CREATE_FUNC(CCBScenePopUpInformation);
};

CCB_DECLARE_LOADER(CCBScenePopUpInformationLoader, CCBScenePopUpInformation, engine::CCLayerLoader);
