#pragma once
// Account transfer setup.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcChangePhone : public CCBSceneLayer {
public:
    CCBSceneEtcChangePhone() = default;
    ~CCBSceneEtcChangePhone() override = default;
    CREATE_FUNC(CCBSceneEtcChangePhone);
};

CCB_DECLARE_LOADER(CCBSceneEtcChangePhoneLoader, CCBSceneEtcChangePhone, engine::CCLayerLoader);
