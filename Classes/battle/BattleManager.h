#pragma once
// The battle controller of the battle being fought or just finished. For now what the quest
// settlement and the dungeon file use of it: the quest's gold and experience totals, the
// support friend, the fellows that joined, the escape rate and the combo tracker.

#include <vector>

#include "battle/CharacterCondition.h"
#include "battle/CombinationManager.h"
#include "battle/FellowIds.h"

class BattleManager {
public:
    static BattleManager* sharedBattleManager();

    // Clears the running battle state (totals, fellows, escape rate, combo tracker).
    void reset();

    int getTotalGetGold() const { return m_totalGold; }
    void setTotalGetGold(int gold) { m_totalGold = gold; }
    int getTotalGetExp() const { return m_totalExp; }
    void setTotalGetExp(int exp) { m_totalExp = exp; }
    // Revivals so far in the run.
    int getRebirthCount() const { return m_rebirthCount; }
    void setRebirthCount(int count) { m_rebirthCount = count; }
    int getSupportFriendID() const { return m_supportFriendId; }
    void setSupportFriendID(int id) { m_supportFriendId = id; }
    std::vector<FellowIds> getFellowIds() const { return m_fellows; }
    // A fellow of a resumed dungeon joins again.
    void createFellowIconStartUp(int serialId, int level);
    int getEscapeRate() const { return m_escapeRate; }
    void setEscapeRate(int rate) { m_escapeRate = rate; }
    CombinationManager* getCombinationManager() { return &m_combination; }
    // The interrupted battle to take up: its combatants, the one that moved last and the turn.
    void setContinueBattle(const std::vector<CONTINUE_CHARACTER_DATA>& list, int lastMoveIndex, int turn);
    const std::vector<CONTINUE_CHARACTER_DATA>& getContinueList() const { return m_continue; }
    int getContinueLastMoveIndex() const { return m_continueLastMove; }
    int getContinueTurn() const { return m_continueTurn; }

private:
    BattleManager() = default;

    int m_totalGold = 0;
    int m_totalExp = 0;
    int m_supportFriendId = 0;
    int m_rebirthCount = 0;
    std::vector<FellowIds> m_fellows;
    int m_escapeRate = 0;
    CombinationManager m_combination;
    std::vector<CONTINUE_CHARACTER_DATA> m_continue;
    int m_continueLastMove = 0;
    int m_continueTurn = 0;
};
