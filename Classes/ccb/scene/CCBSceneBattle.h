#pragma once
// The quest battle: builds the party and the enemies from the map's encounter, hands them to
// the battle manager and answers its turn sequence (the victory taps, the fellow, the defeat,
// the escape); the battle ends by popping back to the same dungeon scene, or leaves the quest
// through the retire. Command input, the battle menu, the revival and the gem purchase in
// battle are the scene's own.
//
// An encounter on the floor: `MapLayer` (`MapLayer_battle.cpp`) meets an attacking group, a box
// monster or a script's battle, fills `BattleManager` with at most five `STAGE_INFO` and pushes
// `EncounterLayer`, which asks the scene manager for "CCBSceneBattle.ccbi"; on the way back the map
// raises the room's after-battle trigger. `CCBSceneBattle` builds the battlers (party tags 1000 +
// slot, enemies 2000 + position), starts `BattleManager` a second later, answers its
// `BattleSequenceDelegate` calls and pops back once (a leaving flag), or retires with
// "dungeon/escape" into the result or the home page. Command input, the battle menu and the back
// key are in `CCBSceneBattle_command.cpp`; the revival panel's requests ("dungeon/retry"), the gem
// purchase (`AndroidPay` slot 0, the balance request), the age check and the dialog buttons (a
// failed request's "http_errdig_ok" by its path) in `CCBSceneBattle_revival.cpp`. A stair or
// pitfall goes through `CCBSceneQuestMap`'s confirmation and progress requests to the next floor
// (`SetLastUseStair` names its entry room); the last floor's clear plays the clear part, deletes
// the run's side files and opens the result scene. `TutorialMapLayer` overrides the moments of the
// tutorial quests (`CCBSceneTutorialQuestMap` makes it through `newMapLayer`).

#include <string>
#include <vector>

#include "battle/BattleSequenceDelegate.h"
#include "battle/CallPriestDelegate.h"
#include "battle/CharacterTouchDelegate.h"
#include "battle/SkillManager.h"
#include "battle/StageInfo.h"
#include "battle/ToolManager.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsPopAgeConfirm.h"
#include "ccb/sceneparts/CCBScenePartsPriest.h"
#include "common/MyStoreHandler.h"
#include "engine/extensions/CCScrollView.h"
#include "platform/android/AndroidPay.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "sprite/RollCounter.h"
#include "sprite/SpriteButtonDelegate.h"

class DialogObj;
class PaymentManager;
class CCSpriteBattleMessageWindow;
class CCBCombinationPopup;

class CCBScenePartsCommonWindow;
class CCBScenePartsTargetListWindow;
class CCBScenePartsTacticsChange;
class CCBScenePartsOptionNode;
class BattleCharacter;
struct savemonsterdata;

class CCBSceneBattle : public CCBSceneLayer,
                       public MyStoreHandler,
                       public AndroidPay::Receiver,
                       public SpriteButtonDelegate,
                       public BattleSequenceDelegate,
                       public CharacterTouchDelegate,
                       public CallPriestDelegate,
                       public CCBScenePartsPriestHost,
                       public CCBScenePartsPopAgeConfirmDelegate,
                       public CommonScrollDelegate,
                       public engine::CCScrollViewDelegate {
public:
    static const int kPartyTagBase = 1000;
    static const int kEnemyTagBase = 2000;
    static const int kPartySlots = 6;  // five members and the helper
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kEscapeDelay = 1.0f;
    static constexpr float kLeaveFade = 0.8f;
    static const int kMapQuestIdFloor = 90000000;

    CCBSceneBattle() = default;
    ~CCBSceneBattle() override;
    CREATE_FUNC(CCBSceneBattle);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void keyBackClicked() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    virtual void pressedCommand(engine::CCObject* sender, engine::CCControlEvent event);
    virtual void setEnabledCommandButton(bool enable, bool panelF);
    virtual void createFriendsInfo();

    // BattleSequenceDelegate
    void battleNextActionEvent(BattleCharacter* character) override;
    void battleWinEvent(bool fellow) override;
    void battleFellowEndEvent() override;
    void battleLoseEvent() override;
    void battleEndEnable() override;
    void battleEscapeEvent() override;
    void battleEscapeFailedEvent() override;
    void battleEscapeFailedEndEvent() override;

    // An enemy was tapped.
    void characterTouchEnded(engine::CCNode* character) override;
    // A party icon was tapped.
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    // A page of the item list turned.
    void scrollEnded(int page) override;
    // The mission list's scroll bar follows its list once the window is built.
    void scrollViewDidScroll(engine::CCScrollView* view) override;

    // Sends the revival request of one target or the whole party; refused while a request runs.
    void doPlayerInfoUpdate(REBIRTH_TYPE type) override;
    // Starts a gem purchase; refused while a request runs.
    void doPaymentCoin() override;
    // The purchase result; processed half a second later.
    void callbackFunc(int result) override;
    void pressedDialogButtonName(const std::string& name) override;

    // CCBScenePartsPopAgeConfirmDelegate
    void completedPopAgeConfirmAnimationSequenceNamed(const char* name) override;
    void pressedShikinKessai(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedTokusho(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedAgeConfirmYes(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedAgeConfirmNo(engine::CCObject* sender, engine::CCControlEvent event) override;
    void pressedAgeOk(engine::CCObject* sender, engine::CCControlEvent event) override;

    void priestCancelEvent() override;
    void priestSelectTargetEvent() override;
    void priestCompleteEvent() override;
    void backToSelectEvent() override;

    CCBScenePartsPriest* getPriest() const { return _priest; }
    CCBScenePartsPopAgeConfirm* getPopAgeConfirm() const override { return _ccbPopAgeConfirm; }
    // What the revival panel asked of the scene so far, in order ("doPlayerInfoUpdate 0",
    // "priestCompleteEvent", ...).
    const std::vector<std::string>& getCalls() const { return m_calls; }
    int getRebirthCount() const { return m_rebirthCount; }
    DialogObj* getPurchaseDialog() const { return m_purchaseDialog; }

    // The battle speed every battle scene of the process shares (1, 2 or 4).
    static int getSharedBattleSpeed() { return s_battleSpeed; }
    static void setSharedBattleSpeed(int speed) { s_battleSpeed = speed; }

    int getBattlePhase() const { return m_battlePhase; }
    int getSelectMode() const { return m_selectMode; }
    int getTactic() const { return m_tactic; }
    int getJingleState() const { return m_jingleState; }

    // The line-up in battle order: two large of three put the small one in the middle, one
    // large of four goes last and one large of five to the middle.
    static std::vector<STAGE_INFO> sortEnemiesInfo(const std::vector<STAGE_INFO>& line);
    // The number of large enemies (size 3) of the line-up.
    static int checkEnemySizeEnemiesInfo(const std::vector<STAGE_INFO>& line);
    // An enemy whose parameters have size 3.
    static bool isLargeEnemy(const STAGE_INFO& enemy);
    // The x of enemy i of the sorted line-up across a window this wide, by where its large ones stand.
    static float enemyX(const std::vector<bool>& large, int i, float width);

protected:
    void startBattle(float = 0.f);
    void createEnemiesInfo(const std::vector<STAGE_INFO>& line);
    void initMenuWindow();
    // The panels' drawing orders over the scene file's.
    void setDrawingOrders();
    // The moves of the lower panels on 480- and 512-point-high windows.
    virtual void layoutForWindowHeight();
    // A party member's level under its gauges in column x of the status strip, a bitmap-font label.
    virtual void addLevelLabel(engine::CCNode* status, float x, const savemonsterdata& record);
    // The level label at the column's foot; at the maximum level "Lv:" left of the column and
    // the maximum text right of it, both in the colour given (none keeps the label's own).
    static void placeLevelLabel(engine::CCNode* status, float x, const savemonsterdata& record,
                                const std::string& maximumText, const engine::ccColor3B* maximumColour);
    // "Lv:" and the level, three places wide below 10 and two from 10.
    static std::string levelText(int level);
    void updateAlbumData();
    void onCheckSound(float);
    void onEscapePlayer(float);
    void gotoLoading();
    // Ends the battle back on the dungeon scene; later calls do nothing.
    void popBattle();
    void pressedEscape(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSpeed(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedSpeedClose(engine::CCObject* sender, engine::CCControlEvent event);
    // The scheduler's time scale and the message window's pace.
    void setBattleSpeed(int speed);
    // The back key's first steps: the option, mission, retire confirmation, menu or tactics
    // window closed; false when none is open.
    bool closeTopWindow();
    // The retire confirmation of the quest's kind.
    engine::CCNode* retireConfirmation() const;
    // A tap through the victory: the experience (then the gold, always or only when some was
    // won), the gold, the fellow's offer and the last tap that leaves; other phases nothing.
    void victoryTap(bool goldAlways);
    // The next speed the player's rank allows, or the notice of the locked one.
    void setBattleSpeedSprite();
    void closeSpeedWindow();
    void openRevivalOffer();
    // A touch lifted during command input: the drag-to-defend, then a cancel a frame later.
    void endInputTouch(engine::CCTouch* touch);
    void sendRetire();
    void onDungeonRetireCompleted(engine::CCNode* sender, void* response);

    // ---- Revival and purchases ----
    void onPlayerInfoUpdateCompleted(engine::CCNode* sender, void* response);
    void processPayment(float = 0.f);
    void sendBalanceRequest();
    void onHttpRequestGetBalanceFinishCompleted(engine::CCNode* sender, void* response);
    void onHttpRequestPaymentCancelCompleted(engine::CCNode* sender, void* response);
    void sendAgeConfirm();
    void onHttpRequestAgeConfirmCompleted(engine::CCNode* sender, void* response);
    // The purchase dialog: one OK button of that name; a previous one is dropped.
    void createGemPurchaseDialog(const char* textKey, const char* buttonName);
    void closeGemPurchaseDialog();
    // The legal-notice web view (3 payment services, 4 commercial transactions), pushed once.
    void openLegalNotice(int page);
    // Marks the connection status in flight; false (nothing marked) while a request runs.
    bool enterFlight();
    // Marks it in flight (no error, result 0) whatever it was.
    void markFlight();
    // The connection status out of flight, with or without an error.
    void leaveFlight(bool error = false);

    // ---- Command input ----
    void usedSkill(engine::CCNode* sender);
    void usedItem(engine::CCNode* sender);
    void selectTarget(engine::CCNode* sender);
    void changeTactics(engine::CCNode* sender);
    void changeTacticsLabel(int tactic);
    void commandCanceled(float = 0.f);
    void initEventTouch();
    void setTargetWindow(int kind, bool showList, const TOOL_PARAM* item);
    void setTargetWindowForSkill(int kind, bool showList, const BATTLE_SKILL_PARAMETER& skill);
    void setTargetWindowForAll(int kind, bool show, const TOOL_PARAM& item);
    void setTargetWindowForAllSkill(int kind, bool show, const BATTLE_SKILL_PARAMETER& skill);
    void delayShowTargetWindow();
    // The target list filled when shown, then the masks and the list; false when it has no entry.
    bool fillTargetList(int kind, bool showList, const char* title, bool wideCells, int skillId);
    void changeMask(bool on, int kind);
    void showFinger(int kind);
    void showFingerAll(int kind);
    void hideFinger();
    // The tag offset of the n-th listed battler: the n-th living one from the base tag, or
    // the n-th fallen one for a fallen-member choice.
    int reviceTagNo(int n, int baseTag, bool fallen) const;
    void pressedAllCheckYes(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedAllCheckNo(engine::CCObject* sender, engine::CCControlEvent event);
    // The skill's MP cost for the actor, with its element and leader-skill corrections.
    static int skillCost(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* actor);

    // ---- The battle menu ----
    void pressedMenu(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuClose(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuEscape(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuConfirmYes(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuConfirmNo(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuOption(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedOptionClose(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuMission(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMissionClose(engine::CCObject* sender, engine::CCControlEvent event);
    // Enables or disables every button among the node's children.
    static void menuButtonEnabled(engine::CCNode* node, bool enable);
    void openMissionWindow();
    void closeMissionWindow();
    void showOptionWindow();
    void createOptionNode();
    void closeOptionWindow();

    BattleCharacter* actor() const;
    // The scene file's node bound under that member name, or null.
    engine::CCNode* member(const char* name) const;
    CCBScenePartsCommonWindow* listWindow(const char* name) const;
    CCBScenePartsTargetListWindow* targetWindow() const;
    CCBScenePartsTacticsChange* tacticsPanel() const;
    void setSelectedCommand(engine::CCNode* node);
    // The selected entry's user data (a skill slot or a carried-item index).
    int selectedData() const;

    int m_battlePhase = 3;
    int m_selectMode = 12;
    int m_actorTag = -1;
    int m_tactic = 5;
    bool m_touchUsed = false;
    bool m_fellowPending = false;
    int m_jingleState = 2;
    bool m_battleEnded = false;
    bool m_fellowEnded = false;
    bool m_entered = false;
    bool m_webViewOpen = false;
    bool m_leaving = false;
    int m_rebirthCount = 0;
    int m_rebirthMax = 0;
    bool m_rebirthByDefeat = false;
    bool m_confirmAllTargets = false;
    int m_goldTotal = 0;
    int m_expTotal = 0;
    RollCounter m_goldCounter;
    RollCounter m_expCounter;
    float m_iconRestY = 0.f;
    engine::CCNode* m_selectedCommand = nullptr;  // retained
    std::vector<int> m_tools;
    bool m_dragging = false;
    int m_dragTag = -1;
    bool m_missionBuilt = false;
    bool m_targetListWanted = false;
    bool m_ageConfirmStep = false;
    CCBScenePartsOptionNode* m_optionNode = nullptr;

private:
    static int s_battleSpeed;

    void applyRecordedSpeed();
    void showSpeedPicture(int speed);
    void openSpeedWindow(const char* messageKey);
    void sendSpeed();
    // The four skill and item lists hidden, disabled and emptied.
    void hideLists();
    void hideTargetList();
    void hideDescriptions();
    void showMessageWindow(bool visible);
    void promptActor(int message);
    // The steps of pressedCommand, one a command; second is the second command bar.
    void commandAttack(bool second);
    void commandDefend();
    void commandAutomatic();
    void openSkillList(bool second);
    void openItemList(bool second);
    void commandTactics();
    void closeSecondCommands();
    // The menu's and the retire confirmation's buttons.
    void menuButtonsEnabled(bool enable);
    void confirmButtonsEnabled(bool enable);
    void startJingleWait(const char* cue);
    // The fellow's offer when one is pending (the flag is taken), else the final tap.
    int fellowOrFinalPhase();

    struct BoundMember {
        const char* name;
        engine::CCNode* node;
    };
    std::vector<BoundMember> m_members;  // every other bound node, retained
    BoundMembers boundMembers();

    CCBScenePartsPriest* _priest = nullptr;
    CCBScenePartsPopAgeConfirm* _ccbPopAgeConfirm = nullptr;
    PaymentManager* m_payment = nullptr;   // retained
    DialogObj* m_purchaseDialog = nullptr;  // retained while open
    int m_paymentResult = 0;
    std::vector<std::string> m_calls;
};

CCB_DECLARE_LOADER(CCBSceneBattleLoader, CCBSceneBattle, engine::CCLayerLoader);
