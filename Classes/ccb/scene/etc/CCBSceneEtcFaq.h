#pragma once
// Help menu and FAQ page: etc faq.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcFaq : public CCBSceneLayer {
public:
    CCBSceneEtcFaq() = default;
    ~CCBSceneEtcFaq() override = default;
    CREATE_FUNC(CCBSceneEtcFaq);
};

CCB_DECLARE_LOADER(CCBSceneEtcFaqLoader, CCBSceneEtcFaq, engine::CCLayerLoader);
