#pragma once
// Help menu and FAQ page: etc advice.

#include <map>
#include <string>

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcAdvice : public CCBSceneLayer {
public:
    CCBSceneEtcAdvice() = default;
    ~CCBSceneEtcAdvice() override = default;
    CREATE_FUNC(CCBSceneEtcAdvice);

    // The advice level shown: each advice key with its text fields ("title" or "subtitle").
    inline static std::map<std::string, std::map<std::string, std::string>> m_advices;
};

CCB_DECLARE_LOADER(CCBSceneEtcAdviceLoader, CCBSceneEtcAdvice, engine::CCLayerLoader);
