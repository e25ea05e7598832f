#pragma once
// The manual PvP battle: the player commands the own party actor by actor, the stored rival
// party is played by the AI. Every round's action records and check log are kept for the
// finish and check-log requests.

#include "battle/PvpBattleManagerBase.h"

class PvpBattleManualManager : public PvpBattleManagerBase {
public:
    // Fills the empty slot with a manual manager and raises the PvP flag.
    static void createBattleManager();
    // The slot's manager when it is a manual manager, else null.
    static PvpBattleManualManager* sharedInstance();

    PvpBattleManualManager();

    void setBattleInfo(engine::CCArray* party, engine::CCArray* enemies, BattleSequenceDelegate* delegate,
                       CCSpriteBattleMessageWindow* window, CCBCombinationPopup* popup,
                       const std::string& title) override;
    void releaseDelegate(bool flag) override;
    void startBattle() override;
    void doNext() override;
    void actionCharacterIndexIncrement(bool noBanner) override;

    using BattleManager::updateCharacterActionInfo;
    // The scene commanded an own member: it leaves AI mode and its choice is recorded.
    void updateCharacterActionInfo(BattleCharacter* actor, int action, BattleCharacter* target, int skillSlot);
    // The round's check log is kept under its number.
    void addRoundCSLogList();
    // Past the last round: the scene is told and true answered.
    bool checkRoundOver_() override;

    // The AI's last choice and the combatant it aimed at.
    const AI_RESULT& getLastAIResult() const { return m_aiResult; }
    BattleCharacter* getLastAITarget() const { return m_aiTarget; }

protected:
    void actionLogEnded() override;
    void saveAfterAction() override {}
    // By hand: an own member out of AI mode, or a combatant whose tactic is 4 or none.
    bool isManual_(BattleCharacter* actor) override;
    void execBattleManual_(BattleCharacter* actor) override;
    void execBattleAI_(BattleCharacter* actor) override;
    void loseBattle_() override;
    void winBattle_() override;

private:
    // The round's action records and check log are archived.
    void archiveRound();
    int positionOf(const BattleCharacter* c) const;

    AI_RESULT m_aiResult;
    BattleCharacter* m_aiTarget = nullptr;
};
