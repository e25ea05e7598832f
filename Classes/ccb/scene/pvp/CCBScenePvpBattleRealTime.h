#pragma once
// The PvP battle scene of every fought PvP battle, live or against a stored party: on its first
// entry it puts a real-time battle manager in the battle slot, builds both teams as combatants
// with their icons, gauges and labels, hands them to the manager and starts the first round (or
// goes straight to the result of a battle that was decided before it opened). The manager then
// drives the rounds and reports back through the battle sequence callbacks.
//
// The PvP battle scene and the roads into a real-time battle: The battle scene
// (`CCBScenePvpBattleRealTime`) builds everything on its first entry only: a new round manager in
// the battle slot, both teams from the session as combatants (party tags 1000 + i, rivals 2000 + i
// in their drawing order), then the first command a second later, or the result at once for a
// battle decided before it opened (a retirement, an endless stage won already). Its tactics bar and
// member window are `CCBScenePartsPvpBattleTacticsChange` and `CCBScenePartsPvpTargetListWindow`.
// The battle's end (`CCBScenePvpBattleRealTime_finish.cpp`) sends the finish request of the battle
// kind (a live battle only after the channel's "battleResult"), then for the offline kinds 2 to 8
// the check log of every round, which the round manager keeps round by round
// (`PvpCSLogManager::keepRound`); the reply's effects on the session, league, endless run and
// resume file come before the jingle and effects, and the touch after both opens the next scene
// with a 0.5 s fade. A failed finish offers a retry. Once the battle manager hands the channel
// back, the scene's channel side (`CCBScenePvpBattleRealTime_channel.cpp`) reads "battleResult" and
// the recorded failures, watches the connection each frame, and owns the connection and battle
// error dialogs and the leaving rule; the channel peer relays each round's "battle" between the
// pair and compares their status lists ("statuserror"; one message per side and round counts, a
// repeat is dropped), and the game server keeps one record per real-time battle id and refuses a
// result from outside the battle or naming a second winner (result code 90). The peer treats input
// as hostile (plain objects only, typed ids, rounds and tags, a code belongs to its holder, bounded
// state per socket, finished battles' state dropped) and closes sockets on its own shutdown without
// announcing a departure. After a random or condition battle the closing touch offers the rematch
// (`CCBScenePvpBattleRealTime_rematch.cpp`), which the peer pairs again under a new tag and the
// server starts on a new seed. The roads into a real-time battle all meet the channel through
// `PvpChannelWatch` (connect, watchdog, footer states, new-battle reset): the battle menu's code
// dialogs and the battle-code host and joiner on `PvpRealTimeMatchingScene`;
// `CCBScenePvpRealTimeMatchingMenu` and `CCBScenePvpRealTimeMatching` for random and condition
// matching; `CCBScenePvpOnlineFriendsList` for joining a waiting condition host; each ends in the
// versus intro, through `CCBScenePvpBattlePlayerConfirm` for style 2.

#include <string>

#include "battle/BattleSequenceDelegate.h"
#include "battle/SkillManager.h"
#include "battle/CharacterTouchDelegate.h"
#include "battle/StageInfo.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "data/GameWebSocket.h"
#include "sprite/RollCounter.h"
#include "sprite/SpriteButtonDelegate.h"

class BattleCharacter;
class CCBScenePartsOptionNode;
class DialogObj;
class KvHttpResponseData;

class CCBScenePvpBattleRealTime : public CCBSceneLayer,
                                  public SpriteButtonDelegate,
                                  public BattleSequenceDelegate,
                                  public CharacterTouchDelegate,
                                  public CommonScrollDelegate,
                                  public GameWebSocket::Delegate {
public:
    static const int kPartyTagBase = 1000;
    static const int kRivalTagBase = 2000;
    static const int kNameWindowRootTag = 6999;
    static const int kPopupRootTag = 5999;
    static const int kMemberSlots = 5;
    // Command panel buttons (the second panel's are 100 above).
    static const int kCommandSkill = 3;
    static const int kCommandBack = 4;
    static const int kCommandTactics = 5;
    static const int kCommandFSkill = 103;
    static const int kCommandFBack = 104;
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kRivalScaleLarge = 0.85f;
    static const float cBattleSpeed[4];

    // The scene-file members, in the order of kMemberNames.
    enum Member {
        kThumbnail, kStatus, kGoldLayer, kExpLayer,
        kCommand, kCommandF, kSelectedCommand, kCommandPanelMask,
        kTacticsChangeWindow, kItemWindow, kItemWindowF, kSkillWindow, kSkillWindowF, kTargetWindow,
        kPvpTargetWindow, kMessageWindow, kCombinationPopup, kAllCheckWin, kAllCheckWinMessage,
        kAllCheckWinSkillName, kSupportMessage,
        kDescriptionWinF, kDescriptionTextYF, kDescriptionTextWF, kDescriptionWin, kDescriptionTextY,
        kDescriptionIcon, kDescriptionClose,
        kSky, kBackGround, kMaskBack, kLine1, kIconTap,
        kVehemorally, kSteadoteam, kNomagohold, kGuardocare, kTacticsChangeLabel, kTacticsOff, kTacticsCommand,
        kMenuButton, kTxtMenu, kMenuWindow, kMenuRival, kMenuRound, kRivalTitle, kConfirmWindow, kConfirmNo,
        kConfirmYes, kInputConfirmWindow, kInputConfirmNo, kInputConfirmYes, kOptionNode, kCloseButton,
        kScrollView, kScrollBar,
        kTextTurnCount, kTxtPlayerName, kTxtPlayerRank, kTxtRivalName, kTxtRivalRank, kTxtSpeed, kSpeedButton,
        kTxtTimer, kTxtMiliTimer, kGageRightPos, kGageLeftPos, kGageFlame, kGageBase, kArrow, kGageBlue,
        kGageOrange,
        kEffectWin, kEffectLose, kEffectKami, kEffectRankup, kEffectNewChallenger,
        kMemberCount
    };
    static const char* const kMemberNames[kMemberCount];

    CCBScenePvpBattleRealTime() = default;
    ~CCBScenePvpBattleRealTime() override;
    CREATE_FUNC(CCBScenePvpBattleRealTime);

    void battleEscapeEvent() override {}
    void battleEscapeFailedEvent() override {}
    void battleEscapeFailedEndEvent() override {}
    virtual void pressedSkip(engine::CCObject*, engine::CCControlEvent) {}
    void eventTouchBegan(engine::CCObject*, engine::CCTouch*) override {}
    void eventTouchMoved(engine::CCObject*, engine::CCTouch*) override {}
    void eventLongTimeTouch(engine::CCObject*) override {}
    // Command input opens for the character.
    void battleNextActionEvent(BattleCharacter* character) override;
    void battleWinEvent(bool fellow) override;
    // The win staging: jingle, effects, then a touch leaves.
    virtual void battleWinEventComplete(bool fellow);
    void battleFellowEndEvent() override {}
    void battleEndEnable() override { m_battleEndTouch = true; }
    void battleLoseEvent() override;
    void battleRoundOverEvent() override;
    void battleDrawEvent() override {}
    void setTurnCountLabel(int round) override;
    // A rival tapped: the attack, or the skill on it, or the all-target skill confirmed.
    void characterTouchEnded(engine::CCNode* character) override;
    // A party icon tapped: the ally target of a skill.
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    // Every member has its action: the party's choices are confirmed before the round.
    void showInputConfirmWindow() override;
    void scrollEnded(int) override { m_touchTaken = true; }
    // The command panel: buttons 0 to 5 by the flag, back (4) only once some member has its
    // action, skill (3) only for an actor with a skill; the second panel's by the second flag.
    virtual void setEnabledCommandButton(bool enable, bool second);
    // The five members of the own team with their icons, strategy buttons and level labels.
    virtual void createFriendsInfo();
    void onOpen() override {}
    // After a live battle: "battleResult" sends the finish request; "error", "getpingstat" and
    // unknown uris are recorded for the connection watch.
    void onMessage(const GameWebSocket::Data& data) override;
    void onClose() override {}
    void onError(const GameWebSocket::ErrorCode&) override {}
    virtual void SendRequestServerTime() {}

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override
    {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // The rivals of the other team, placed by their number and sizes; the list is not read.
    void createEnemiesInfo(const std::vector<STAGE_INFO>& stage);
    // HP and MP gauges of every combatant.
    void setHPMPGage_();
    // One label of the four party tactics shown.
    void changeTacticsLabel(int tactic);

    engine::CCNode* member(Member m) const { return m_members[m]; }
    int getInputState() const { return m_inputState; }
    int getCommandKind() const { return m_commandKind; }
    const RollCounter& getGoldCounter() const { return m_goldCounter; }
    int getActingTag() const { return m_actingTag; }
    int getRoundCount() const { return m_roundCount; }
    int getGlobalTactic() const { return m_globalTactic; }
    bool isRealTime() const { return m_realTime; }
    bool isTimerRunning() const { return m_timerRunning; }
    float getTimerLimit() const { return m_timerLimit; }
    bool isSpeedDouble() const { return m_speedDouble; }
    bool isConfirmAllTargets() const { return m_confirmAllTargets; }
    bool isEffectsDone() const { return m_effectsDone; }
    int getJingleState() const { return m_jingleState; }
    bool isBattleEndTouch() const { return m_battleEndTouch; }
    float getThumbnailRestY() const { return m_thumbnailRestY; }
    // Each finish of the battle handed on (win, loss, round over), counted.
    int getFinishCount() const { return m_finishCount; }
    bool isFrameUpdateStarted() const { return m_frameUpdateStarted; }

    // Control selectors.
    virtual void pressedSpeed(engine::CCObject* sender, engine::CCControlEvent event);
    virtual void pressedCommand(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenu(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuClose(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuEscape(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuOption(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuConfirmYes(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuConfirmNo(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedInputConfirmYes(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedInputConfirmNo(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedOptionClose(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedAllCheckYes(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedAllCheckNo(engine::CCObject* sender, engine::CCControlEvent event);

    // The battle's end: the live finish after the channel's "battleResult", the finish
    // request again (the retry), the replies, the loss and draw staging and the next scene.
    void finishRealTimeBattle();
    void sendFinishBattle();
    void onHttpRequestFinishBattle(engine::CCNode* sender, void* response);
    void onHttpRequestFinishBattleEndless(engine::CCNode* sender, void* response);
    void onHttpRequestCSLog_(engine::CCNode* sender, void* response);
    virtual void battleLoseEventComplete();
    virtual void battleDrawEventComplete();
    void goNextScene();
    // The error dialog with the retry button of a failed finish request.
    void openErrorDialog(const std::string& text, int code, int type);
    bool isErrorDialogOpen() const { return m_errorDialog != nullptr; }
    void pressedDialogButtonName(const std::string& name) override;
    // Going to the background records error 501 in every battle kind.
    void onApplicationPause() override;
    // The battle manager's watch: the common PvP error dialog.
    void openPvpConnErrorDialog(int code, int subCode, const char* title, const char* text) override;
    // A battle message of another round: the dialog whose button leads to the PvP top menu.
    void openBattleErrorDialog(const char* message) override;
    bool isBattleErrorDialogOpen() const { return m_battleErrorDialog != nullptr; }

    // The rematch after a random or condition match: the offer, the request or its refusal,
    // the reply wait, the start-up exchange and the versus intro.
    void createReBattleDialog();
    void createWaitingReplyDialog();
    void createCancelReBattleDialog();
    void sendReBattleRequest(bool accept);
    void sendDeckSelected();
    void getStartBattleInfo();
    void getStartBattleInfoSub();
    void onHttpStartBattleInfoCompleted(engine::CCNode* sender, void* response);
    void onHttpStartBattleInfoSubCompleted(engine::CCNode* sender, void* response);
    void sendBattleId();
    void sendBattlePrepareCompleted();
    void goStartBattleScene();
    bool isRematchOffered() const { return m_rematchOffered; }
    bool isWaitingReply() const { return m_waitingReply; }
    bool isRematchFailed() const { return m_rematchFailed; }
    bool isRematchDialogOpen() const { return m_rematchDialog != nullptr; }
    bool isWaitingDialogOpen() const { return m_waitingDialog != nullptr; }
    bool isCancelDialogOpen() const { return m_cancelDialog != nullptr; }
    int getRivalPartySlot() const { return m_rivalPartySlot; }
    int getRivalUserId() const { return m_rivalUserId; }

    bool isTouchTaken() const { return m_touchTaken; }
    bool isInputConfirmShown() const { return m_inputConfirmShown; }
    bool isDragging() const { return m_dragging; }

    // Menu, options, speed and the command timer.
    float getTimerRemaining() const { return m_timerRemaining; }
    int getSpeedIndex() const { return m_speedIndex; }
    CCBScenePartsOptionNode* getOptionNode() const { return m_optionNode; }

protected:
    template <class T>
    T* as(Member m) const
    {
        return dynamic_cast<T*>(m_members[m]);
    }
    BattleCharacter* party(int index) const;
    BattleCharacter* rival(int index) const;

    // Entry steps.
    void loadRetryOption_();
    void setBackGround_();
    void setUpWindows_();
    void recordPressTurns_();
    void setUserInfo_();
    void setEachUserInfo_(Member name, Member rank, const std::string& userName, int userRank);
    void setDrawingOrders_();
    void setUpMessageWindow_();
    // For a design height of 480 or 512: the lower panels, then the effects.
    void layoutForDesignHeight_();
    void layoutLowerPanels_(float height);
    virtual void layoutEffects_(float height);
    // The battle starts, or goes to its result when it was decided before the scene opened.
    virtual void start_();
    // The manager the scene puts in the battle slot on entry.
    virtual void createBattleManager_();
    // Whether the battle is fought live over the channel.
    virtual bool isLiveBattle_() const;
    void buildNameWindows_();
    void buildPopupRoot_();
    void removeNameWindows_(bool deadOnly);
    void hideAllWindow_();
    void showMessage_(const std::string& text);
    void setVisibleStrategyButton_(bool show);
    // A member's strategy button: the tactics window for that member.
    void strategyCallback(engine::CCObject* character);
    // A tactic (0 to 3) for the member, or close (5); the party list comes back.
    void changeTactics(engine::CCNode* button);
    void pressedBegin(engine::CCObject* sender, engine::CCControlEvent event);

    // Command input.
    BattleCharacter* actor_() const;
    // The press began in this turn and, live, while the command timer runs.
    virtual bool isContinuePressed_() const;
    // The next member to command, 1/60 s later, unless every action is chosen.
    virtual void nextMember_();
    // The text keys of the target windows and the member list; the manual scene has its own.
    struct TargetTexts {
        const char* skillDescription;  // the skill's name, MP cost and description
        const char* sideCaption[3];    // the target list's caption by the skill's side: 0, 1, other
        const char* allRivals;         // the whole-side confirmations
        const char* allParty;
        const char* everyoneSpecial;  // the skill of original id 506079
        const char* everyone;
        const char* allSkillName;
        const char* chooseRival;   // an attack's target
        const char* tacticsList;   // the member list for tactic changes
        const char* commandCheck;  // the member list over the chosen commands
    };
    virtual const TargetTexts& texts_() const;
    // The actor's command handed to the battle (1 attack, 2 defend, 3 skill).
    virtual void command_(int action, BattleCharacter* target, int skillSlot);
    // The target a skill on a whole side is given when confirmed (touched: the rival tapped to
    // confirm it, else none).
    virtual BattleCharacter* allCheckTarget_(BattleCharacter* touched) const;
    // The skill on a whole side is given to the target.
    void commitAllTargets_(BattleCharacter* target);
    // The target list was closed back to the command panel.
    virtual void targetListClosed_() {}
    // A one-ally skill on the fallen lists them even when chosen from the second panel.
    virtual bool listsFallenAlways_() const { return false; }
    int skillCost_(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* member) const;
    void openSkillWindow_(bool second);
    void usedSkill(engine::CCNode* button);
    void setSelectedCommand_(engine::CCNode* node);
    int selectedSlot_() const;
    void hideLists_();
    void hideTargetWindow_();
    void hideDescriptions_();
    void setTargetWindow(int type, bool show);
    void setTargetWindowForSkill(int type, bool show, const BATTLE_SKILL_PARAMETER& skill);
    void setTargetWindowForAllSkill(int type, bool show, const BATTLE_SKILL_PARAMETER& skill);
    void setTargetWindowForSkill_(int type, bool show, const BATTLE_SKILL_PARAMETER& skill, bool all);
    // The target list's masks and finger, once it has entries (or only fingers are shown).
    void showTargets_(int type, bool show);
    void delayShowTargetWindow(float);
    void setThumWindowEnabledForCoverswap(BattleCharacter* member, const BATTLE_SKILL_PARAMETER& skill);
    void selectTarget(engine::CCNode* button);
    // The tag offset of the n-th living (or fallen) combatant from the base tag.
    int reviceTagNo(int n, int baseTag, bool fallen) const;
    void showFinger(int type);
    void showFingerAll(int type);
    void hideFinger();
    void changeMask(bool on, int type);
    void initEventTouch();
    void commandCanceled(float);
    void setPartyIconsTappable_();
    // Tactics and the input confirmation.
    void setTargetWindowForPvp(int type, bool show);
    void delayShowPvpTargetWindow(float);
    void selectTargetTactics(engine::CCNode* button);
    void closeInputConfirm_();
    void enableInputConfirmNo_();
    void setMenuButtonPressedCallBack(engine::CCNode* node);

    // Menu, options, speed and the command timer.
    void initMenuWindow();
    // Every button among the node's children.
    static void menuButtonEnabled(engine::CCNode* node, bool enabled);
    void showMenuWindow_(bool show);
    void showOptionWindow();
    void createOptionNode();
    void closeOptionWindow();
    // The option node's contents and the node dropped, its parent hidden.
    void removeOptionNode_();
    void updateTimer_(float dt);
    void updateTimerText_();
    void setTimerVisible_(bool show);
    void updateTimerGauge_();
    void checkBattleStart_();
    void forceStartBattle(float);

    // Rivals.
    void getEnemyNumAndMaxSize_(std::vector<int>& slots, std::vector<int>& sizes) const;
    static int calcEnemyMaxSize_(const std::vector<int>& sizes);
    static std::vector<int> sortEnemyPriority_(int count);
    void setCharacterWithPriority_(const std::vector<int>& slots, const std::vector<int>& order);
    void setEnemiesPosition_(int count, int maxSize);
    static float getEnemyPositionOffsetY_(int count, int place, int maxSize);
    void setCharacterIcon_(BattleCharacter* c, int slot);
    void setStrategyButton_(BattleCharacter* c);
    virtual void setLevelLabel_(BattleCharacter* c, int slot);

    // Staging and hand-overs.
    void battleFinishEvent_();
    void battleFakeWinEvent();
    void startJingleWait_(const char* cue);
    void onCheckSound(float);
    void waitFinishEffect(float);
    // Logs "battle result staged" once the jingle and the effects are done: the closing touch
    // is taken from then on.
    void noteStagingDone_();
    void waitStartingBattle(float);
    void setupPartyAction(float);
    void setSocketDelegate_(GameWebSocket::Delegate* delegate);
    void execBattleFinishConnection_();
    void sendNodeBattleFinish_();
    // The finish request of the battle kind; false for a kind that sends none.
    bool sendPHPBattleFinish_();
    void sendWholeCSLog_();
    // A finish reply that failed or carries a PvP error: true when the caller stops.
    bool finishReplyFailed_(KvHttpResponseData& reply, const char* textKey);
    void checkNewChallenger_(KvHttpResponseData& reply);
    void displayBattleResult_(int result);
    void clearCompleteAddConditionFlag_();
    void clearFriendCondition_();
    void writeStartEndlessData_();
    // The touch that closes the staging; true when it was used.
    bool battleEndTouchEnded_();
    void closeErrorDialog_();
    // The overdue ping or a socket closed by error: the common PvP error dialog.
    void updateNodeConnection_();
    // Condition and random matches go on as after the battle; the others to the PvP top menu.
    void leave_();
    void leaveFor_(const char* path);
    // The rematch's messages; false for a uri that is not one of them.
    bool onRematchMessage_(const std::string& uri, const picojson::object& message);
    // The reply and offer watches of the frame update.
    void updateRematchWatch_();
    // The rematch's dialog buttons; false for another name.
    bool pressedRematchButton_(const std::string& name);
    // A start reply: false on a PvP error (the socket process then ends).
    bool startReply_(void* response);
    // Sends a body named by its "uri"; a failure records error 501.
    static bool sendRecorded_(picojson::object body);

    engine::CCNode* m_members[kMemberCount] = {};
    engine::CCArray* m_party = nullptr;   // retained
    engine::CCArray* m_rivals = nullptr;  // retained
    engine::CCNode* m_nameWindowRoot = nullptr;
    engine::CCNode* m_popupRoot = nullptr;
    RollCounter m_goldCounter;
    RollCounter m_expCounter;
    bool m_entered = false;

    int m_inputState = 3;
    int m_commandKind = 12;
    int m_actingTag = 0;
    int m_pressTurn = 0;
    int m_roundCount = 1;
    bool m_touchTaken = false;
    bool m_targetListShown = true;
    bool m_targetWindowPending = false;
    bool m_realTime = false;
    bool m_timerRunning = false;
    float m_timerRemaining = 0.f;
    float m_timerLimit = 0.f;
    bool m_speedDouble = false;
    bool m_confirmAllTargets = false;
    int m_speedIndex = 0;
    int m_jingleState = -1;
    float m_jingleWait = 0.f;
    bool m_effectsDone = false;
    bool m_battleEndTouch = false;
    float m_thumbnailRestY = 0.f;
    bool m_inputConfirmShown = true;
    BattleCharacter* m_tacticsTarget = nullptr;
    engine::CCNode* m_selectedCommand = nullptr;  // retained
    bool m_dragging = false;
    int m_dragTag = -1;
    engine::CCPoint m_dragStart;
    bool m_touchDown = false;
    int m_globalTactic = 5;
    CCBScenePartsOptionNode* m_optionNode = nullptr;
    int m_finishCount = 0;
    DialogObj* m_errorDialog = nullptr;  // retained
    DialogObj* m_battleErrorDialog = nullptr;  // retained
    DialogObj* m_rematchDialog = nullptr;      // retained
    DialogObj* m_waitingDialog = nullptr;      // retained
    DialogObj* m_cancelDialog = nullptr;       // retained
    bool m_waitingReply = false;
    bool m_rematchFailed = false;
    bool m_rematchOffered = false;
    bool m_startRequestPending = false;
    float m_waitStart = 0.f;
    float m_offerStart = 0.f;
    int m_rivalPartySlot = 0;
    int m_rivalUserId = 0;
    bool m_frameUpdateStarted = false;
};

CCB_DECLARE_LOADER(CCBScenePvpBattleRealTimeLoader, CCBScenePvpBattleRealTime, engine::CCLayerLoader);
