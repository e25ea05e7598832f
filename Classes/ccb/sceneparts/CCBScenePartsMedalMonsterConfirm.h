#pragma once
// The confirmation panel of a monster reward: the monster's picture and rarity, its name and cost.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsMedalConfirm.h"
#include "ccb/sceneparts/MedalPanel.h"

class CCBScenePartsMedalMonsterConfirm : public MedalPanel<CCBScenePartsMedalConfirm> {
public:
    CCBScenePartsMedalMonsterConfirm() : MedalPanel<CCBScenePartsMedalConfirm>(MedalPanelLook{true, true, 4}) {}
    ~CCBScenePartsMedalMonsterConfirm() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsMedalMonsterConfirm)

    void setRewardData(const MedalRewardData& reward) override;
    // Sets the name label.
    void setCountCountText(const std::string& text);
};

CCB_DECLARE_LOADER(CCBScenePartsMedalMonsterConfirmLoader, CCBScenePartsMedalMonsterConfirm, engine::CCNodeLoader);
