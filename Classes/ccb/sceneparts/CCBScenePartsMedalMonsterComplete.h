#pragma once
// The completion panel of a monster reward: the monster's picture, rarity and name.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsMedalComplete.h"
#include "ccb/sceneparts/MedalPanel.h"

class CCBScenePartsMedalMonsterComplete : public MedalPanel<CCBScenePartsMedalComplete> {
public:
    CCBScenePartsMedalMonsterComplete() : MedalPanel<CCBScenePartsMedalComplete>(MedalPanelLook{true, false, 0}) {}
    ~CCBScenePartsMedalMonsterComplete() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsMedalMonsterComplete)

    void setRewardData(const MedalRewardData& reward) override;
};

CCB_DECLARE_LOADER(CCBScenePartsMedalMonsterCompleteLoader, CCBScenePartsMedalMonsterComplete, engine::CCNodeLoader);
