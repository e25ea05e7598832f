#pragma once
// The league's ranking result effect: plays "SceneIn" on request, records its end, and plays
// the sound and jingle its timeline calls for.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpEffectPart.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpRankingResult : public PvpEffectPart {
public:
    CCBScenePartsPvpRankingResult() = default;
    ~CCBScenePartsPvpRankingResult() override = default;
    CREATE_FUNC(CCBScenePartsPvpRankingResult);

    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;

private:
    void playSound(engine::CCNode* sender);
    void playJingle(engine::CCNode* sender);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRankingResultLoader, CCBScenePartsPvpRankingResult, engine::CCLayerLoader);
