#pragma once
// The confirmation panel of a reward that is not a monster: its name, picture and cost.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsMedalConfirm.h"
#include "ccb/sceneparts/MedalPanel.h"

class CCBScenePartsMedalNormalConfirm : public MedalPanel<CCBScenePartsMedalConfirm> {
public:
    CCBScenePartsMedalNormalConfirm() : MedalPanel<CCBScenePartsMedalConfirm>(MedalPanelLook{false, true, 4}) {}
    ~CCBScenePartsMedalNormalConfirm() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsMedalNormalConfirm)

    void setRewardData(const MedalRewardData& reward) override;
};

CCB_DECLARE_LOADER(CCBScenePartsMedalNormalConfirmLoader, CCBScenePartsMedalNormalConfirm, engine::CCNodeLoader);
