#pragma once
// What the PvP battle managers share: the actor's step (who decides its action, then the command
// or the AI), the session's start of a battle and the tagging of its logs, the release, the tactic
// and command frames, the end of a round and the head of the outcome test. Each manager decides by its own rule
// (`isManual_`) and keeps its own outcome (`loseBattle_`, `winBattle_`).

#include "battle/AIManager.h"
#include "battle/BattleManager.h"
#include "battle/pvp/PvpSetupManager.h"

class PvpActionInfoManager;
namespace pvpactionlog {
struct pvpcharacteractioninfo;
}

class PvpBattleManagerBase : public BattleManager {
public:
    // The base's release, then no tactic, the index and the round at 0, and no tutorial or
    // battle start pending.
    void releaseDelegate(bool flag) override;
    void setPersonalAIFlame() override;
    void setPersonalAIFlameView(bool view) override;
    // Decided when a side is left with nobody standing; true once the battle has ended.
    bool isWinOrLose() override;
    // No own member is left that can act.
    bool isAllFriendUnableAction() const;

protected:
    // The actor's command comes from its decider: the halt flag is set, then execBattle_.
    void commandActor(BattleCharacter* actor) override;
    void execBattle_(BattleCharacter* actor);
    // True when the actor takes the command given or recorded for it, false for the AI.
    virtual bool isManual_(BattleCharacter* actor) = 0;
    virtual void execBattleManual_(BattleCharacter* actor) = 0;
    virtual void execBattleAI_(BattleCharacter* actor) = 0;
    // The outcome once the own side has nobody left standing, and once the rivals have not.
    virtual void loseBattle_() = 0;
    virtual void winBattle_() = 0;

    // The session's battle starts from its seed with no round limit reached and an empty status log.
    static PvpSetupManager* beginSession_();
    // A fresh action log, tagged with the session's battle.
    static PvpActionInfoManager* recreateActionLog_(PvpSetupManager* setup);
    // The battle's id, kind value and side on one of its logs.
    template <typename Log>
    static void tagLog_(Log* log, PvpSetupManager* setup)
    {
        log->setBattleId(setup->getBattleId());
        log->setBattleKindValue(setup->getBattleKindValue());
        log->setIsAttackerSide(setup->getIsAttackerSide());
    }
    // The two sides as set up for PvP, in the attacker's order sorted by plain speed, and the
    // opening message.
    void takeSidesBySpeed_(engine::CCArray* party, engine::CCArray* enemies, BattleSequenceDelegate* delegate,
                           CCSpriteBattleMessageWindow* window, CCBCombinationPopup* popup,
                           const std::string& title, bool attackerSide);

    // The next actor's index: false while the round goes on, else it starts over and true.
    bool wrapActionIndex_();
    // Past the round limit: the round-over outcome taken and true answered.
    virtual bool checkRoundOver_() = 0;
    // From the actor index on, the first combatant standing (not escaped) and not revived this
    // turn, the index stepped past the others; null when none, or once `stop` (when given) is
    // set. `roundOver` tells whether checkRoundOver_ ended the round on the way.
    BattleCharacter* nextActor_(bool& roundOver, const bool* stop = nullptr);
    // The working and party action records are emptied.
    static void clearRoundRecords_();
    // Every own member loses its action and its AI mode, and its icon frame is refreshed.
    void clearPartyCommands_();
    // The member's life frame, and on its icon the frame of its command (none until it has one).
    void setCommandFlame_(BattleCharacter* member);
    int getCommandFlame_(const BattleCharacter* member) const;
    static int getAIFlame_(int personalAI);
    // The combatant's record of the round (its side, its party index); null out of range.
    static pvpactionlog::pvpcharacteractioninfo* recordOf_(const BattleCharacter* c);
    // A message-table text, queued on the window for 1.5 s.
    void showText_(const char* key);
    // The check log's entry of the action is closed and a new one begun.
    static void closeCheckLogEntry_();

    // The actor's turn goes on with a further action: false when its turn ended through the
    // base's step (poison, then the end of the turn) or the battle is decided.
    bool takesFurtherAction_();
    // The AI's further action for the actor by its tactic (none read as 1), which is returned too.
    AI_RESULT furtherAction_(BattleCharacter* actor, int& tactic) const;
};
