#pragma once
// The replay of a recorded PvP battle: the session's seed and parties, and each round's
// recorded action records fed to the battle instead of commands. It sends and saves nothing.
// A replay of a real-time battle (style 10) orders the round as the real-time battle did;
// others order by plain speed.

#include "battle/AIManager.h"
#include "battle/BattleManager.h"

class PvpBattleRealTimeReplayManager : public BattleManager {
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
    void setPersonalAIFlame() override;
    void setPersonalAIFlameView(bool view) override;
    // The scene starts the replay here; each later round starts here by itself.
    void waitStartingBattle() override;
    void actionCharacterIndexIncrement(bool noBanner) override;

    bool isAllFriendUnableAction() const;
    bool isWinOrLose() override;
    bool checkRoundOver_();
    // The recorded records of the round replace the action records.
    void setReplayPartyActionInfo_(int round);

protected:
    void commandActor(BattleCharacter* actor) override;
    void saveAfterAction() override {}

private:
    void execBattle_(BattleCharacter* actor);
    void execBattleAI_(BattleCharacter* actor);
    void execBattleManual_(BattleCharacter* actor);
    bool isRealTimeStyle_() const;
    // The recording is over: the recorded result.
    void finishWithRecord_();

    bool m_roundEnded = false;
};
