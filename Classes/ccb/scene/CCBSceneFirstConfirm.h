#pragma once
// First-launch name and region scenes: first confirm.

#include "ccb/scene/CCBSceneLayer.h"
#include "data/SaveCharacterData.h"

class CCBSceneFirstConfirm : public CCBSceneLayer {
public:
    CCBSceneFirstConfirm() = default;
    ~CCBSceneFirstConfirm() override = default;
    CREATE_FUNC(CCBSceneFirstConfirm);
};

// The new player's characters: three for each starting region r (1 to 3), records 3(r - 1) to
// 3(r - 1) + 2, each at level 1 and skill level 1.
extern const SaveCharacterData g_firstCharaData[9];

CCB_DECLARE_LOADER(CCBSceneFirstConfirmLoader, CCBSceneFirstConfirm, engine::CCLayerLoader);
