#pragma once
// the party fights with a back row of reserve members that the scene swaps in
// when the front falls, every combatant's tension scales its normal attack, a battle lasts at
// most seven rounds, and the whole battle is saved to the raid side file after every action.
// Everything it does not replace is the quest battle's behaviour.
//
// The raid battle: The raid variant (`RaidBattleManager`, put in the slot by its own
// `createBattleManager`) replaces the outcome check, the round step and the per-action save
// ("R101.bin"); the scene swaps a back-row member in on `battleLoseEvent` with
// `setBattleInfoReflesh`.

#include <vector>

#include "battle/BattleManager.h"

class RaidBattleManager : public BattleManager {
public:
    // Puts a raid manager in the shared slot when it is empty.
    static void createBattleManager();
    // The slot's manager when it is a raid manager, else null.
    static RaidBattleManager* sharedInstance();
    // True while a raid manager exists.
    static bool s_IsRaidBattle;

    static constexpr int kRoundLimit = 7;
    static constexpr int kTensionMax = 4;
    static constexpr int kCommandChange = 4;
    static constexpr int kSaveSkillSlot = 99;
    // Condition-add kinds of a property (its master row's value_type_1).
    static constexpr int kAddEveryRound = 1000;
    static constexpr int kAddFirstRound = 2000;
    static constexpr int kAddByChance = 3000;

    // Takes over the friend and enemy lists of the manager in the slot at that moment.
    RaidBattleManager();
    ~RaidBattleManager() override;

    // As the quest set-up, with the back list (given before with addBackList) in the leader
    // skills and the maxima; every member under command; the property seeds drawn, the saved
    // battle taken over when the dungeon resumes one, else the order sorted by speed; saved.
    void setBattleInfo(engine::CCArray* party, engine::CCArray* enemies, BattleSequenceDelegate* delegate,
                       CCSpriteBattleMessageWindow* window, CCBCombinationPopup* popup,
                       const std::string& firstEnemyName) override;
    // incoming takes the front slot and the order slot; outgoing goes to the back list at
    // backIndex - 5.
    void setBattleInfoReflesh(int frontIndex, int backIndex, int orderIndex, BattleCharacter* incoming,
                              BattleCharacter* outgoing) override;
    // Prepares a round once (order, back-row conditions, speed order, save), then the next
    // actor; nothing after the seventh round.
    void startBattle() override;
    void hitEffectEnded() override;
    void missEffectEnded() override;
    void actionCharacterIndexIncrement(bool noBanner) override;
    void setSkillResult() override;
    void viewDiedMessage() override;
    void setContinueBattle(const std::vector<CONTINUE_CHARACTER_DATA>& list, int lastMoveIndex, int turn) override;

    engine::CCArray* getBackList() const { return m_backList; }
    void setBackList(engine::CCArray* list);
    bool getTurnEnd() const { return m_turnEnd; }
    void setTurnEnd(bool end) { m_turnEnd = end; }
    // The last local save was written.
    bool getLocalSave() const { return m_localSave; }
    void setLocalSave(bool saved) { m_localSave = saved; }
    // 1 while the round waits for a connection: the actor's start retries.
    int getRoundConnect() const { return m_roundConnect; }
    void setRoundConnect(int connect) { m_roundConnect = connect; }
    int getSaveTension() const { return m_saveTension; }
    void setSaveTension(int tension) { m_saveTension = tension; }

    // The item command with action kind 4 and no item message.
    void commandChangeSelected(BattleCharacter* target, int toolIndex, engine::CCNode* toolNode);
    // A living combatant's tension back to 0.
    void tentionMin(BattleCharacter* c);
    // The damage times the event's factor for the combatant's tension (1 without a row).
    double attackCorrectionTention(BattleCharacter* c, double damage) const;
    void addBackList(engine::CCArray* list);
    void removeBackList();
    // Numbers the action order 0, 1, 2 ...
    void setActionIndex();
    void saveTmpRaidBattleData();
    // The back row's start-of-round conditions from their properties.
    void addConditionWithList(engine::CCArray* list);

protected:
    // Decides over the order and the back list; also true (the flow stops) when the front has
    // fallen with back members left, where the lose event asks the scene to swap them in.
    bool isWinOrLose() override;
    // The raid saves in its index step instead.
    void saveAfterAction() override {}
    double correctAttackDamage(BattleCharacter* attacker, double damage) override
    {
        return attackCorrectionTention(attacker, damage);
    }

private:
    std::vector<BattleCharacter*> backs() const;
    void drawPropertySeeds();
    void prepareRound();
    // The actor's tension ends unless its skill keeps it.
    void actionEffectEnded();

    engine::CCArray* m_backList = nullptr;
    bool m_turnEnd = false;
    bool m_localSave = false;
    int m_roundConnect = 0;
    int m_saveTension = 0;
};
