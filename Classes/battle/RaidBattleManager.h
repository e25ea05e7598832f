#pragma once
// The raid battle controller. For now the interrupted raid battle it takes up.

#include <vector>

#include "battle/CharacterCondition.h"

class RaidBattleManager {
public:
    static RaidBattleManager* sharedRaidBattleManager();

    void setContinueBattle(const std::vector<CONTINUE_CHARACTER_DATA>& list, int lastMoveIndex, int turn);
    const std::vector<CONTINUE_CHARACTER_DATA>& getContinueList() const { return m_continue; }
    int getContinueLastMoveIndex() const { return m_lastMove; }
    int getContinueTurn() const { return m_turn; }

private:
    RaidBattleManager() = default;

    std::vector<CONTINUE_CHARACTER_DATA> m_continue;
    int m_lastMove = 0;
    int m_turn = 0;
};
