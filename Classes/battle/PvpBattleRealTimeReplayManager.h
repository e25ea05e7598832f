#pragma once
// The replay of a recorded PvP battle: the session's seed and parties, and each round's
// recorded action records fed to the battle instead of commands. It sends and saves nothing.
// A replay of a real-time battle (style 10) orders the round as the real-time battle did;
// others order by plain speed.

#include "battle/PvpBattleManagerBase.h"

class PvpBattleRealTimeReplayManager : public PvpBattleManagerBase {
public:
    static void createBattleManager();
    static PvpBattleRealTimeReplayManager* sharedInstance();

    PvpBattleRealTimeReplayManager();

    void setBattleInfo(engine::CCArray* party, engine::CCArray* enemies, BattleSequenceDelegate* delegate,
                       CCSpriteBattleMessageWindow* window, CCBCombinationPopup* popup,
                       const std::string& title) override;
    void releaseDelegate(bool flag) override;
    void startBattle() override;
    void doNext() override;
    // The scene starts the replay here; each later round starts here by itself.
    void waitStartingBattle() override;
    void actionCharacterIndexIncrement(bool noBanner) override;

    bool checkRoundOver_() override;
    // The recorded records of the round replace the action records.
    void setReplayPartyActionInfo_(int round);

protected:
    void saveAfterAction() override {}
    bool replaysAttacks() const override { return true; }
    // The recorded manual flag, after the record's tactic is taken.
    bool isManual_(BattleCharacter* actor) override;
    void execBattleManual_(BattleCharacter* actor) override;
    void execBattleAI_(BattleCharacter* actor) override;
    void loseBattle_() override;
    void winBattle_() override;

private:
    bool isRealTimeStyle_() const;
    // The recording is over: the recorded result.
    void finishWithRecord_();

    bool m_roundEnded = false;
};
