#pragma once
// Language choice.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneChooseLanguage : public CCBSceneLayer {
public:
    CCBSceneChooseLanguage() = default;
    ~CCBSceneChooseLanguage() override = default;
    CREATE_FUNC(CCBSceneChooseLanguage);
};

CCB_DECLARE_LOADER(CCBSceneChooseLanguageLoader, CCBSceneChooseLanguage, engine::CCLayerLoader);
