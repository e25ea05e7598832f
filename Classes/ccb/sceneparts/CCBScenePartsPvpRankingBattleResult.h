#pragma once
// The ranking battle result pop-up of the league result scene: wins and losses, the turn count
// and a note on a pop-up frame, built in code. Its origin is the middle of its top edge.

#include "engine/core/CCLayer.h"

class CCBScenePartsPvpRankingBattleResult : public engine::CCLayer {
public:
    CCBScenePartsPvpRankingBattleResult() = default;
    ~CCBScenePartsPvpRankingBattleResult() override = default;
    CREATE_FUNC(CCBScenePartsPvpRankingBattleResult);

    // Builds the pop-up from the top down; answers the frame's height.
    float make(int wins, int losses, int turns);
};
