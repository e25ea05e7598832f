#pragma once
// The PvP battle in rounds: the party's commands are gathered for the whole round, then every
// combatant acts in the action order with the command recorded for it (or by the AI where it
// no longer fits). Against a stored party the rival is played by the AI and the battle is saved
// at each round's start; in a live battle each device runs the whole battle from the shared
// seed and the two exchange only each round's commands over the real-time channel. Every round
// posts its action log. There is no loop: each step runs from a motion or effect callback or a
// one-shot timer, and the channel watchdog from the per-frame update.
//
// The PvP round battle: The round variant (`PvpBattleRealTimeManager`) gathers the whole party's
// commands first (the scene answers `battleNextActionEvent`; the player's command forms only record
// while `collectsCommands` holds), then plays the round from the action records: against a stored
// party it saves "P001.bin" and posts "pvp/battle/write_pvp_action_log" at each round's start, in a
// live battle it becomes the channel's delegate, sends its "battle" message and starts once the
// rival's round is merged; its per-frame update reports the channel watchdog. It takes a rival-left
// notice only when "user" is the rival's id, treats a round or retirement id that is not an integer
// as a broken exchange (the battle error), and stops where it is once its own channel closes
// (outcome `kChannelLost`: no round alone, no result sent). The replay
// (`PvpBattleRealTimeReplayManager`) feeds the rounds of `PvpReplayInfoManager` into the same
// records.

#include <picojson.h>

#include <string>

#include "battle/PvpBattleManagerBase.h"
#include "data/GameWebSocket.h"

class PvpBattleRealTimeManager : public PvpBattleManagerBase, public GameWebSocket::Delegate {
public:
    // Fills the empty slot with a real-time manager and raises the PvP flag.
    static void createBattleManager();
    // The slot's manager when it is a real-time manager, else null.
    static PvpBattleRealTimeManager* sharedInstance();

    PvpBattleRealTimeManager();
    ~PvpBattleRealTimeManager() override;

    void setBattleInfo(engine::CCArray* party, engine::CCArray* enemies, BattleSequenceDelegate* delegate,
                       CCSpriteBattleMessageWindow* window, CCBCombinationPopup* popup,
                       const std::string& title) override;
    void startBattle() override;
    void motionEnded(int motion) override;
    void hitEffectEnded() override;
    void doNext() override;
    void actionEndDamageEnded() override;
    // The commanded member's choice: the target is its position in the action order (-1 none).
    void updateCharacterActionInfo(int action, int target, int skillSlot) override;
    void updateAllCharacterActionInfo_AI() override;
    void updateLastCharacterActionInfo_AI() override;
    // The next own member to command (battleNextActionEvent), or, with every command in,
    // showInputConfirmWindow.
    void setupPartyAction() override;
    // The command time ran out: the round starts without the input confirmation.
    void setupPartyActionWithoutConfirm() override;
    void backtoPrevCharacter() override;
    // The round starts once the party's commands are confirmed (live: once the rival's are in).
    void waitStartingBattle() override;
    void sendRetireCode() override;
    void actionCharacterIndexIncrement(bool noBanner) override;

    // GameWebSocket::Delegate: the in-battle messages; a live battle whose own channel closes
    // or fails stops where it is (no round is played alone and no result goes out) and the
    // watchdog opens the connection error.
    void onOpen() override {}
    void onMessage(const GameWebSocket::Data& data) override;
    void onClose() override { channelLost_(); }
    void onError(const GameWebSocket::ErrorCode&) override { channelLost_(); }

    // The channel watchdog (live battles only).
    void update(float dt) override;

    // Every combatant's gauges redrawn from its record; the rivals' shown empty.
    void refreshMonsterUI();
    void vanishEnemyUI();
    bool isLose() const;
    // The action log's answer is not read.
    void completeReauestActionLog(engine::CCNode*, void*) {}

    bool isLiveBattle() const { return m_liveBattle; }
    bool isWaitingForRival() const { return m_waitingForRival; }
    bool isMessagesStopped() const { return m_messagesStopped; }
    // The round's "battle" message.
    picojson::object createRTBattleRequest_() const;

    static const char* const kActionLogApi;

    // A recorded command goes to the AI: an attack on a fallen target, or a skill on one unless
    // the skill reaches a whole side or everyone or aims at the fallen.
    static bool isChangeAI_(const std::vector<BattleCharacter*>& order, BattleCharacter* actor, int targetPosition,
                            int action, int skillSlot);

protected:
    void actionLogEnded() override;
    void saveAfterAction() override {}
    bool collectsCommands() const override { return m_collecting; }
    // The recorded manual flag of the live exchange, after the record's tactic is taken.
    bool isManual_(BattleCharacter* actor) override;
    void execBattleManual_(BattleCharacter* actor) override;
    void execBattleAI_(BattleCharacter* actor) override;
    // A defeat waits for the message window to empty.
    void loseBattle_() override;
    void winBattle_() override;

private:
    void rewritePartyData_();
    // Party complete: every own member's frame and record tactic.
    void completePartyAction_();
    void takeAIForMembers_(bool keepCommanded);

    void channelLost_();
    // A message of the exchange that cannot be trusted: the exchange ends at the battle error.
    void invalidMessage_(const GameWebSocket::Data& data);
    void sendRTBattleRequest_();
    void receiveRTBattleResponse_(const picojson::object& message);
    void reauestActionLog();
    void saveTmpBattleDataPvp_();
    void changeEnemyToAI_();
    void cancelDefense_();
    void sortActionOrder_();

    bool isFoolishAI_(const BattleCharacter* actor) const;
    AI_RESULT getCharacterAction_(BattleCharacter* actor);
    // The command through the player's forms (the halt flag set first).
    void issueCommand_(BattleCharacter* actor, const AI_RESULT& choice);
    bool checkRoundOver_() override;
    bool windowBusy_() const;
    BattleCharacter* at_(int position) const;

    int m_userId = 0;
    int m_rivalRoundTaken = 0;  // the round whose rival message came in before the own one went out
    bool m_waitingForRival = false;
    bool m_messagesStopped = false;
    bool m_liveBattle = false;
    bool m_commandIssued = false;
    bool m_collecting = false;
};
