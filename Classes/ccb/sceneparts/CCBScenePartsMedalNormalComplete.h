#pragma once
// The completion panel of a reward that is not a monster: its name, picture and a caption.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsMedalComplete.h"
#include "ccb/sceneparts/MedalPanel.h"

class CCBScenePartsMedalNormalComplete : public MedalPanel<CCBScenePartsMedalComplete> {
public:
    CCBScenePartsMedalNormalComplete() : MedalPanel<CCBScenePartsMedalComplete>(MedalPanelLook{false, false, 1}) {}
    ~CCBScenePartsMedalNormalComplete() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsMedalNormalComplete)

    void setRewardData(const MedalRewardData& reward) override;

protected:
    void enterCaptions() override;
};

CCB_DECLARE_LOADER(CCBScenePartsMedalNormalCompleteLoader, CCBScenePartsMedalNormalComplete, engine::CCNodeLoader);
