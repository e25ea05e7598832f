#pragma once
// The battle controller: one shared slot holding the manager of the battle being fought or just
// finished, with the state a quest carries across its battles (line-up, support friend, escape
// rate, totals, fellows, revivals, tutorial flags). It is the node that runs a battle's turn
// sequence: each step ends on ticked time (a motion, an effect or a short wait) and the next one
// runs from that callback; the scene hears of it through BattleSequenceDelegate. The PvP and raid
// managers derive from it and override its virtual steps.
//
// Every chance is drawn from RandomGenerator in a fixed order, so a seed and the same commands give
// the same battle; after each turn the battle is saved to "D101.bin". The variants' notes: the raid
// (RaidBattleManager.h), the manual PvP battle and the PvP managers (pvp/PvpSetupManager.h), the
// round battle and its replay (PvpBattleRealTimeManager.h).

#include <functional>
#include <string>
#include <vector>

#include <picojson.h>

#include "battle/AIManager.h"
#include "battle/BattleCharacterDelegate.h"
#include "battle/CharacterCondition.h"
#include "battle/CombinationManager.h"
#include "battle/FellowIds.h"
#include "battle/SkillManager.h"
#include "battle/StageInfo.h"
#include "data/savemonsterdata.h"
#include "engine/base/CCArray.h"
#include "engine/core/CCNode.h"

class BattleCharacter;
class BattleSequenceDelegate;
class CCSpriteBattleMessageWindow;
class CCBCombinationPopup;
class CriticalEffect;

class BattleManager : public engine::CCNode, public BattleCharacterDelegate {
public:
    // The slot's manager; a plain one is made when the slot is empty.
    static BattleManager* sharedBattleManager();
    // Puts a plain manager in the slot (nothing when one is there).
    static void createBattleManager();
    // Drops the slot's manager, when there is one.
    static void deleteBattleManager();
    static bool s_IsPvpBattle;

    BattleManager();
    ~BattleManager() override;

    // Clears the running battle: its children, the fellows, the totals, the escape rate and the
    // combo tracker. The support friend, the revivals and the tutorial flags are kept.
    void reset();

    // ---- Quest-run state ----
    int getTotalGetGold() const { return m_totalGold; }
    void setTotalGetGold(int gold) { m_totalGold = gold; }
    int getTotalGetExp() const { return m_totalExp; }
    void setTotalGetExp(int exp) { m_totalExp = exp; }
    int getGetExp() const { return m_getExp; }
    void setGetExp(int exp) { m_getExp = exp; }
    int getGetGold() const { return m_getGold; }
    void setGetGold(int gold) { m_getGold = gold; }
    int getSupportFriendID() const { return m_supportFriendId; }
    void setSupportFriendID(int id) { m_supportFriendId = id; }
    std::vector<FellowIds> getFellowIds() const { return m_fellows; }
    // A fellow of a resumed dungeon joins again.
    void createFellowIconStartUp(int serialId, int level);
    int getEscapeRate() const { return m_escapeRate; }
    void setEscapeRate(int rate) { m_escapeRate = rate; }
    CombinationManager* getCombinationManager() { return &m_combination; }
    void setEnemy(const std::vector<STAGE_INFO>& enemies) { m_stage = enemies; }
    std::vector<STAGE_INFO> getEnemy() const { return m_stage; }
    void setIsStartingBattle(bool resume) { m_isStartingBattle = resume; }
    bool getIsStartingBattle() const { return m_isStartingBattle; }
    void setFirstTutorial(bool on) { m_firstTutorial = on; }
    bool getFirstTutorial() const { return m_firstTutorial; }
    void setSecondTutorial(bool on) { m_secondTutorial = on; }
    bool getSecondTutorial() const { return m_secondTutorial; }
    void setNowTutorial(bool on) { m_nowTutorial = on; }
    bool getNowTutorial() const { return m_nowTutorial; }
    // The party's escape always succeeds.
    void setSurelyEscaped(bool sure) { m_surelyEscaped = sure; }
    void setNearDeadFlg(bool friendNearDead, bool enemyNearDead);
    bool isNearDeadFlg() const { return m_friendNearDead || m_enemyNearDead; }
    void setRecoverAll() {}
    void setNearDeadState() {}
    int getRebirthCount() const { return m_rebirthCount; }
    void setRebirthCount(int count) { m_rebirthCount = count; }
    // An enemy of the battle set up is a boss.
    bool isBoss() const;
    void getPartyMonsterList_(std::vector<savemonsterdata>& out) const;
    engine::CCArray* getFriendList() const { return m_friendList; }
    engine::CCArray* getEnemyList() const { return m_enemyList; }
    engine::CCArray* getActionOrder() const { return m_actionOrder; }

    // ---- Set-up and start ----
    // Takes the combatants (nulls are skipped), the scene, its message window and combo banner
    // (either may be null); works out the leader skills and the corrected maxima; seeds the
    // generator, or takes over the saved battle when one is to resume.
    virtual void setBattleInfo(engine::CCArray* party, engine::CCArray* enemies, BattleSequenceDelegate* delegate,
                               CCSpriteBattleMessageWindow* window, CCBCombinationPopup* popup,
                               const std::string& firstEnemyName);
    // Swaps a reserve member into the front row; a quest battle has no reserve, so nothing.
    virtual void setBattleInfoReflesh(int frontIndex, int backIndex, int orderIndex, BattleCharacter* incoming,
                                      BattleCharacter* outgoing);
    // Detaches every delegate; the flag changes nothing.
    virtual void releaseDelegate(bool flag);
    // Starts the sequence, goes on with the next actor, or resumes after a revival.
    virtual void startBattle();
    void setNameWindowRootNode(engine::CCNode* node) { m_nameWindowRoot = node; }
    void setPopupRootNode(engine::CCNode* node) { m_popupRoot = node; }

    // ---- Commands (the player's forms only while a command is awaited) ----
    void commandAttackSelected(BattleCharacter* target);
    void commandDefenseSelected();
    void commandSkillSelected(BattleCharacter* target, int skillSlot);
    void commandToolSelected(BattleCharacter* target, int toolIndex, engine::CCNode* toolNode);
    void doUseToolForTargetAll(int toolIndex);
    void commandEscapeSelected();
    void commandAttackSelectedForAI(BattleCharacter* target);
    void commandDefenseSelectedForAI();
    void commandSkillSelectedForAI(BattleCharacter* target, int skillSlot);
    // The party's tactic: every member's own tactic; 5 returns them to command. When a command
    // was awaited the battle goes on by itself.
    void commandSetAI(int tactic);
    void commandSetPersonalAI(int tactic, BattleCharacter* member);
    void commandSetPersonalAI(int tactic, const std::vector<BattleCharacter*>& members);
    // The monster that wants to join comes over; ends with battleFellowEndEvent.
    void commandFellow();
    bool isWaitingCommand() const { return m_waitingCommand; }
    int getCommandKind() const { return m_commandKind; }
    BattleCharacter* getCommandSelectCharacter() const { return m_actor; }

    // ---- Display ----
    void hideEnemyName() { m_enemyNamesShown = false; }
    void showResistanceEffect(int skillId);
    void hideResistanceEffect() { m_resistanceMarked.clear(); }
    // The enemies marked by the last showResistanceEffect.
    const std::vector<BattleCharacter*>& getResistanceMarked() const { return m_resistanceMarked; }
    void showMessageExp();
    void showMessageGold(bool fellow);
    void setIconDefault() {}
    // Queues a message of the battle: its number, a name and a value.
    void setMessage(int number, const std::string& text = "", int value = 0);
    void setMessage(const std::string& text);
    virtual void viewDiedMessage();
    // Every message of the battle in order, as "<number> <text> <value>" (the battle log).
    const std::vector<std::string>& getBattleLog() const { return m_log; }

    // ---- Resume and saving ----
    // Restores the combatants, the action order, the acting index and the round from a snapshot.
    virtual void setContinueBattle(const std::vector<CONTINUE_CHARACTER_DATA>& list, int lastMoveIndex, int turn);
    // What the last setContinueBattle handed over.
    const std::vector<CONTINUE_CHARACTER_DATA>& getContinueList() const { return m_continue; }
    int getContinueLastMoveIndex() const { return m_continueLastMove; }
    int getContinueTurn() const { return m_continueTurn; }
    // Writes the running battle's resume state into the body's "dungeon_save" object: its
    // "battle_save" (round, acting index, "member%d" and "enemy%d"), "nowRoomNo" and "vroom".
    // The revival target changes nothing.
    void getContinueBattleData(BattleCharacter* target, picojson::object& body);
    // Writes the running battle into the dungeon side file.
    void saveTmpBattleData();

    // ---- Steps and state the variants use ----
    void motionEnded(int motion) override;
    void hitEffectEnded() override;
    void missEffectEnded() override;
    virtual void doNext();
    virtual void actionEndDamageEnded();
    virtual void actionCharacterIndexIncrement(bool noBanner);
    virtual void doAttackResultProcess(BattleCharacter* attacker, bool withCallback, int targetIndex);
    virtual void setSkillResult() {}
    virtual void setPersonalAIFlame() {}
    virtual void setPersonalAIFlameView(bool) {}
    virtual void updateCharacterActionInfo(int, int, int) {}
    virtual void updateAllCharacterActionInfo_AI() {}
    virtual void updateLastCharacterActionInfo_AI() {}
    virtual void setupPartyAction() {}
    virtual void setupPartyActionWithoutConfirm() {}
    virtual void backtoPrevCharacter() {}
    virtual void waitStartingBattle() {}
    virtual void sendRetireCode() {}
    int getTurnNo() const { return m_turnNo; }
    int getActionIndex() const { return m_actionIndex; }
    bool getIsCompletePartyActionSelect() const { return m_partyComplete; }
    void setIsCompletePartyActionSelect(bool complete) { m_partyComplete = complete; }
    bool getTurnStartPropertyProc() const { return m_turnStartPropertyProc; }
    int getTactic() const { return m_tactic; }
    // 0 running, 1 won, 2 lost, 3 escaped, 4 past the last round.
    int getOutcome() const { return m_outcome; }
    CriticalEffect* getCriticalEffect() const { return m_criticalEffect; }

    // Ordering and rules helpers.
    void sortByEnemyFriend(bool attackerFirst);
    void sortBySpeed();
    void sortBySpeedAndBogyoAndCoverswap();
    bool conditionAddWithProperty(int) { return false; }
    BattleCharacter* targetReplace(BattleCharacter* target);
    bool isAvoidByDazevail(BattleCharacter* attacker);
    virtual int calcActionCount(BattleCharacter* actor);
    void setAttackResult();
    void doSkill();
    void doSkillNext();
    void autoRecoveryHPEnded() { endTurn(); }
    void autoRecoveryMPEnded() { endTurn(); }
    bool addCondition(BattleCharacter* target, int conditionId, int level);

    static constexpr float kRetryTime = 0.1f;
    static constexpr float kSkillNextTime = 0.3f;
    static constexpr float kAfterHitTime = 0.4f;
    static constexpr float kToolTime = 0.5f;
    static constexpr float kMessageTime = 1.5f;

protected:
    // kChannelLost: a live battle stopped with its own channel gone (no result is reported).
    enum Outcome { kRunning = 0, kWon = 1, kLost = 2, kEscaped = 3, kRoundOver = 4, kChannelLost = 5 };

    // The action order, the party and the enemies as lists; they mirror the three arrays, and
    // every change to an array is followed by syncLists.
    const std::vector<BattleCharacter*>& order() const { return m_order; }
    const std::vector<BattleCharacter*>& party() const { return m_party; }
    const std::vector<BattleCharacter*>& foes() const { return m_foes; }
    void syncLists();
    // A normal attack played back from a record: no leader-skill HP correction, no counter.
    virtual bool replaysAttacks() const { return false; }
    // The set-up every variant shares: the battle cleared, the lists taken (nulls skipped), the
    // scene's parts kept, the enemies marked.
    void takeCombatants(engine::CCArray* party, engine::CCArray* enemies, BattleSequenceDelegate* delegate,
                        CCSpriteBattleMessageWindow* window, CCBCombinationPopup* popup,
                        const std::string& firstEnemyName);
    // The victory message: 14 all fled, 7 one defeated, 5 all of one kind, 6 otherwise.
    void showVictoryMessage();
    // The combatant a snapshot record names (an own member by inventory id, the helper - by
    // its support slot when asked -, an enemy by its enemy index) given its HP, MP,
    // conditions, used skills, escape and speed; null when none matches.
    static BattleCharacter* restoreContinued(const CONTINUE_CHARACTER_DATA& d,
                                             const std::vector<BattleCharacter*>& members,
                                             const std::vector<BattleCharacter*>& enemies, bool helperBySupport);
    // A new retained array of the list's combatants (none for a missing list).
    static engine::CCArray* copyCombatants(engine::CCArray* from);
    // The encounter message: 4 one enemy, 2 all of one kind, 3 otherwise.
    void showOpeningMessage();
    // The actor's start: its conditions' messages once, its action count, then the command
    // request or the AI's choice.
    void startAction(BattleCharacter* actor);
    // An actor with actions to take: the command request or the AI's choice.
    virtual void commandActor(BattleCharacter* actor);
    // An enemy's choice of its first or a further action in the round.
    virtual AI_RESULT enemyAction(BattleCharacter* actor, bool further);
    // True while the party's commands are gathered before a round: the player's command forms
    // then only record the choice (updateCharacterActionInfo with the target's position in
    // the action order, -1 for none) and nothing acts.
    virtual bool collectsCommands() const { return false; }
    // The PvP sides: the leader skills of each side, HP and MP at their maxima, the rivals
    // marked and given their name windows (styles 1 and 2 alternating for a large party).
    void setUpPvpSides();
    // Every combatant acts at its own speed (the orderings read the action speed).
    void takeOwnSpeeds();
    // The PvP check log's entry for the action the actor is about to take.
    static void logPvpAction(BattleCharacter* actor, int tactic, int action, int skillSlot);
    // Fills the empty slot with a manager of that class (nothing when one is there).
    template <typename Manager>
    static void fillSlot()
    {
        if (s_slot) {
            return;
        }
        s_slot = new Manager();
        s_slot->init();
    }
    // Fills the empty slot with a PvP manager of that class and raises the PvP flag.
    template <typename Manager>
    static void fillPvpSlot()
    {
        if (!s_slot) {
            fillSlot<Manager>();
            s_IsPvpBattle = true;
        }
    }
    // Which sides still have a combatant with HP above 0 that has not fled.
    void standingSides(bool& own, bool& rivals) const;
    // The choice through the player's command forms, the halt flag set first (a target
    // position below 0 reads as 0). False for an action they do not take: the turn then ends.
    bool givePlayerCommand(BattleCharacter* actor, const AI_RESULT& choice);
    // Every own member's tactic frame: by its AI mode, or (byView) shown when view is on and
    // it has a tactic.
    void showPartyTactics(bool byView, bool view);
    // The PvP victory message: 14 all fled, 7 a party of one (the title) or one defeated, 5 all
    // of one kind; then, with an endless run's counter, 11 for its first win and 10 after it
    // (the counter raised by one); else 9 with the first rival's name.
    void showPvpVictoryMessage(int* endlessRunCounter = nullptr);
    // The actor's turn is over (its recoveries started): the PvP check log closes its entry.
    virtual void actionLogEnded() {}
    // The end of a round for every combatant: action flags, defence, round-end conditions and
    // the combo tracker.
    void resetRoundState();
    void after(const char* key, float delay, std::function<void()> step);
    // Decides the battle when a side is left with nobody; true when it has ended.
    virtual bool isWinOrLose();
    // After each action: the dungeon side file.
    virtual void saveAfterAction() { saveTmpBattleData(); }
    // The normal attack's damage after the leader skills.
    virtual double correctAttackDamage(BattleCharacter*, double damage) { return damage; }
    // Each member's executed leader skills (the first member's kind and a friend-type-1 helper
    // of the front row) and its maxima corrected over the records of every member given.
    void setUpLeaders(const std::vector<BattleCharacter*>& front, const std::vector<BattleCharacter*>& all);
    void runAction(BattleCharacter* actor, const AI_RESULT& action);
    // The end of an actor's turn: its conditions, then (after any recovery effect) endTurn.
    void finishTurn();
    void endTurn();
    void startRound();
    void writeBackParty();
    void setEnemyResults();
    void addGains();
    BattleCharacter* drawFellow();
    void useTool(BattleCharacter* target, int toolIndex, engine::CCNode* toolNode, bool withMessage = true);
    void finishEscape(bool success);
    void attackOn(BattleCharacter* actor, BattleCharacter* target);
    void skillOn(BattleCharacter* actor, BattleCharacter* target, int slot);
    void defend(BattleCharacter* actor);
    bool acceptCommand(int kind);
    void countCombination(BattleCharacter* actor, const BATTLE_SKILL_PARAMETER& skill);
    void clearBattle();

    // Quest-run state.
    int m_totalGold = 0;
    int m_totalExp = 0;
    int m_supportFriendId = 0;
    std::vector<FellowIds> m_fellows;
    int m_escapeRate = 0;
    CombinationManager m_combination;
    std::vector<STAGE_INFO> m_stage;
    bool m_isStartingBattle = false;
    bool m_firstTutorial = false;
    bool m_secondTutorial = false;
    bool m_nowTutorial = false;
    bool m_surelyEscaped = false;
    bool m_friendNearDead = false;
    bool m_enemyNearDead = false;
    int m_rebirthCount = 0;
    std::vector<CONTINUE_CHARACTER_DATA> m_continue;
    int m_continueLastMove = 0;
    int m_continueTurn = 0;

    // The battle.
    engine::CCArray* m_friendList = nullptr;
    engine::CCArray* m_enemyList = nullptr;
    engine::CCArray* m_actionOrder = nullptr;
    std::vector<BattleCharacter*> m_order;
    std::vector<BattleCharacter*> m_party;
    std::vector<BattleCharacter*> m_foes;
    BattleSequenceDelegate* m_delegate = nullptr;
    CCSpriteBattleMessageWindow* m_window = nullptr;
    CCBCombinationPopup* m_popup = nullptr;
    engine::CCNode* m_nameWindowRoot = nullptr;
    engine::CCNode* m_popupRoot = nullptr;
    CriticalEffect* m_criticalEffect = nullptr;  // a child, made at the first critical hit
    std::string m_firstEnemyName;
    int m_tactic = 5;
    int m_actionIndex = 0;
    int m_turnNo = 0;
    bool m_waitingCommand = false;
    bool m_prologueDone = false;
    bool m_interrupted = false;
    bool m_partyComplete = false;
    bool m_turnStartPropertyProc = true;
    int m_outcome = kRunning;
    int m_commandKind = -1;
    int m_getExp = 0;
    int m_getGold = 0;
    BattleCharacter* m_actor = nullptr;
    BattleCharacter* m_attackTarget = nullptr;
    BattleCharacter* m_skillTarget = nullptr;
    BattleCharacter* m_fellow = nullptr;
    BATTLE_SKILL_PARAMETER m_skill;
    int m_skillSlot = -1;  // the running action's skill slot; -1 without a skill
    bool m_skillSealed = false;
    bool m_skillUsable = false;
    bool m_endDamagePending = false;
    bool m_escapeSucceeded = false;
    bool m_enemyNamesShown = true;
    std::vector<BattleCharacter*> m_resistanceMarked;
    std::vector<BattleCharacter*> m_reportedDead;
    std::vector<std::string> m_log;

    static BattleManager* s_slot;
};
