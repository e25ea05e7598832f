#pragma once
// Dungeon scene: hosts the floor's map layer in its "_mapLayer" place and the switches the
// layer turns while the party walks (footer, menu and status buttons, its own touches).
//
// On the floor's menus: `CCBSceneQuestMap`'s footer, zoom and map menu refuse input while the floor
// fades in, the party auto-moves or a script runs; its four requests (`floorClear`, `floorReturn`,
// `dungeonClear`, `dungeonRetire`) go one at a time, a failed one is sent again from the error
// dialog's OK, and code 50 resets the run into the loading scene. Its command half
// (`CCBSceneQuestMapCommand.cpp`) runs tactics, field skills and carried items over
// `CCBScenePartsCommandMenu`: a choice waits 1.0 s for its effect and 1.0 s more for its result
// pop-up (tag 50), the party and "D101.bin" are written before the result shows, and the success
// roll and spread draw from `engine::Random::arc4random` (tests seed it).

#include <string>
#include <utility>
#include <vector>

#include "battle/EffectMotionEndedDelegate.h"
#include "battle/SkillManager.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/savemonsterdata.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCControlButton;
}
class BattleCharacter;
class CCBScenePartsCommandMenu;
class CCBScenePartsOptionNode;
class DialogObj;
class KvHttpResponseData;
struct TOOL_PARAM;

class MapLayer;
class MiniMapLayer;

class CCBSceneQuestMap : public CCBSceneLayer,
                         public EffectMotionEndedDelegate,
                         public engine::CCScrollViewDelegate {
public:
    // The command flow (0 none; 1 choosing the caster, 3 the skill's target, 4 the party
    // confirmation; 5 the item window again, 6 the item's target, 7 the item confirmation).
    enum CommandState {
        kCommandNone = 0,
        kCommandSkillUser = 1,
        kCommandSkillTarget = 3,
        kCommandSkillConfirm = 4,
        kCommandItemAgain = 5,
        kCommandItemTarget = 6,
        kCommandItemConfirm = 7,
    };
    static const int kPopupTag = 50;
    static const int kEffectTag = 50000;

    CCBSceneQuestMap() = default;
    ~CCBSceneQuestMap() override;
    CREATE_FUNC(CCBSceneQuestMap);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    // First entry builds the floor's map layer; a re-entry after a battle keeps it. Both
    // redraw the labels, choose the escape confirmation and adjust the layout once.
    void onEnter() override;
    // The key pad on.
    void onEnterTransitionDidFinish() override;
    // Only the option panel lets go and the layer leaves: the scene base's state (timelines,
    // connection dialogs, previous scene) stays for the next entry above a battle.
    void onExit() override;
    // The floor number of a floor name: full-width digits read as ASCII, the basement word
    // adding 50; 0 (or 50) without digits.
    static int floorNumberFromName(const std::string& floorName);
    // The floor's map layer in its place (a new child of the scene when the file gave none),
    // which stands 320 x 568 from (0, -35), then its mini map.
    MapLayer* createMapLayer();
    // The floor's layer this scene hosts.
    virtual MapLayer* newMapLayer();
    // The mini map clipped to the "_ccbClippingLayer" node's place and size, in the
    // "_ccbMinimapWindow" at z 100 (on the map's place without a window), handed to the map layer.
    void createMinimap();

    // Takes a finished pop-up message scene off this scene after 0.5 s.
    void removePopupMessage();

    // Switches the five footer command buttons of the map.
    virtual void setFooterButtonEnable(bool enable);
    virtual void setMenuButtonEnable(bool enable);
    void setStatusButton(bool on);
    // The status button and the map's party panel; nothing while a window is open.
    void setStatusWindowAndButton(bool shown);
    // The floor's fade-in: footer buttons off, then on.
    void mapFadeInStart();
    void mapFadeInEnd();
    // True while the map menu's frame is shown.
    bool isMenuVisible() const;
    // The scene's command buttons only (menu and footer), never its own touches; off while
    // the floor is set up or fades in.
    void setTouchEnabled(bool enabled) override;
    bool isWindowsOpen() const { return m_windowsOpen; }

    // The map menu with the quest's totals, and its escape confirmation.
    void pressedMenu(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuClose(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuEscape(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuConfirmYes(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuConfirmNo(engine::CCObject* sender, engine::CCControlEvent event);
    // Enables or disables every button among the node's direct children.
    virtual void menuButtonEnabled(engine::CCNode* node, bool enabled);
    // The innermost open window closes; with none, the menu opens.
    void keyBackClicked() override;
    // The scene's own touch-down, passed on by the map while a menu is open.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    // The stair confirmation (the last floor's clear when dungeonClear); its yes sets map
    // state 2 and takes the stair (pressedStairYes).
    virtual void showClearConfirmWindow(bool dungeonClear);
    void pressedStairYes();
    // The scripted up or down stair confirmation.
    void stairConfirmWindow(bool up);
    // A yes to a dialog of the script's dialog command: the stair-dialog-yes trigger.
    void pressedClearConfirmYes();
    // The clear frame's buttons: yes takes the stair (a virtual one raises its trigger), no
    // restores the map.
    void pressedClearConfirmYes(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedClearConfirmNo(engine::CCObject* sender, engine::CCControlEvent event);
    virtual void openDontBeatBossConfirmDialog();
    DialogObj* getBossDialog() const { return m_bossDialog; }

    // The option panel and the mission window of the map menu.
    void pressedMenuOption(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedOptionClose(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMenuMission(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedMissionClose(engine::CCObject* sender, engine::CCControlEvent event);
    void openMissionWindow();
    // The mission list's scroll bar follows its list once the window is built.
    void scrollViewDidScroll(engine::CCScrollView* view) override;
    CCBScenePartsOptionNode* getOptionPanel() const { return m_optionPanel; }

    // ---- Field skills and items over the command menu ----
    CCBScenePartsCommandMenu* getCommandMenu() const;
    // The tactics window (footer tag 2); a tactic button saves its tactic.
    void openTacticsWindow();
    virtual void pressedTactics(engine::CCNode* sender);
    void openSkillFlow();
    void openItemFlow();
    void selectSkillUseChara(engine::CCNode* icon);
    void selectSkill(engine::CCNode* sender);
    // The chosen skill on the icon's member (null: the whole party).
    void selectSkillTarget(engine::CCNode* icon);
    void selectItem(engine::CCNode* sender);
    void selectTarget(engine::CCNode* icon);
    virtual void pressedClose(engine::CCNode* sender);
    // The close handler ignores the button: no menu, no sender, a confirmation open or an
    // effect pending.
    bool isCloseRefused(engine::CCNode* sender) const;
    virtual void pressedConfirmYes(engine::CCNode* sender);
    virtual void pressedConfirmNo(engine::CCNode* sender);
    void delayUseSkill();
    void delayUseFieldSkill();
    virtual void usedSkillProcess();
    virtual void usedVoidSkillProcess();
    void usedItemProcess();
    void AfterUseSkillWait();
    void validSelectTarget();
    virtual void closeAllCommandWindow();
    void skillEffectEnded() override;
    void toolEffectEnded() override;
    // The pop-up message (tag 50) in place of an earlier one.
    void showPopupMessage(const std::string& text);
    std::string getPopupText() const;
    int getCommandState() const { return m_commandState; }
    bool isSkillWait() const { return m_skillWait; }
    int getLastAmount() const { return m_lastAmount; }
    int getSkillId() const { return m_skillId; }
    bool getConfirmAll() const { return m_confirmAll; }
    // The amount of a recovery or revival skill on the target: the value (or the percentage of
    // maxHp), the success roll (0 to 100), for a recovery the wisdom, the spread of 95 to 105 %
    // and the leaders' recovery correction.
    static int skillRecoveryAmount(const BATTLE_SKILL_PARAMETER& skill, const savemonsterdata& user,
                                   const savemonsterdata& target, int maxHp, bool onePercentRule,
                                   const std::vector<int>& leaders);
    // The leader skills of the party: the first member's and a friend helper's.
    static std::vector<int> partyLeaders(const std::vector<savemonsterdata>& party);
    void setGetGold(int gold) { m_gold = gold; }
    void setFloorName(const std::string& name) { m_floorName = name; }

    // The progress requests with the running dungeon; none while one is in flight.
    void floorReturn();
    void floorClear();
    virtual void dungeonClear();
    void dungeonRetire();
    void onFloorCompleted(engine::CCNode* sender, void* response);
    void onDungeonFinishCompleted(engine::CCNode* sender, void* response);
    void onDungeonRetireCompleted(engine::CCNode* sender, void* response);
    // The five slots of the player's team, read as stored, and the helper's monster last;
    // aliveOnly skips the empty slots (the helper always counts).
    std::vector<savemonsterdata> getPartyStatus(bool aliveOnly);
    // "http_errdig_ok" sends the failed request again by its kind.
    void pressedDialogButtonName(const std::string& name) override;
    // Marks seen in the monster library every enemy met on this quest.
    static void updateAlbumData();

    // Sends "dungeon/start" and opens the quest map on its answer (the host's --quest).
    static void startQuestFromHost();

    MapLayer* getMapLayer() const { return _mapLayer; }
    MiniMapLayer* getMiniMapLayer() const { return m_miniMap; }
    bool isFooterButtonEnabled() const { return m_footerEnabled; }
    bool isMenuButtonEnabled() const { return m_menuEnabled; }
    bool isStatusButtonOn() const { return m_statusOn; }
    int getFadeInStarts() const { return m_fadeInStarts; }
    int getGetGold() const { return m_gold; }
    const std::string& getFloorName() const { return m_floorName; }
    // 0 none, 1 the stair confirmation, 2 the clear confirmation, 3 the boss-not-beaten dialog,
    // 4 the scripted stair confirmation.
    int getShownConfirmation() const { return m_confirmation; }
    engine::CCControlButton* getZoomButton() const { return _ccbButtonZoom; }
    int getFloorNumber() const { return m_floorNumber; }
    // 0 floor, 1 dungeon finish, 2 escape: the request the error dialog's OK sends again.
    int getPendingRequestKind() const { return m_pendingRequest; }
    // The scene file's node bound under that member name, or null.
    engine::CCNode* getBoundNode(const std::string& member) const;
    // The pressed footer button's tag decides; refused while the map is busy.
    void pressedFooter(engine::CCObject* sender, engine::CCControlEvent event);
    // Toggles the mini map's zoom and the magnifier's picture.
    virtual void pressedZoom(engine::CCObject* sender, engine::CCControlEvent event);
    bool isZoomed() const { return m_zoomed; }
    // Whether the footer, zoom and menu must ignore input now.
    bool isFieldInputRefused() const;

protected:
    // Menu and footer buttons on or off as given, the windows-open flag the inverse.
    void applyTouchEnabled(bool on);

private:
    void removeFinishedPopups(float dt);
    // The map back after a window: free map state, status window and command buttons on.
    void restoreMap();
    void showConfirmation(int kind, const char* message, const char* fallbackKey);
    engine::CCNode* frameOf(const char* member) const;
    // Mini map, status window and mini-map frame hidden, map state 3, command buttons off.
    void hideMapWindows();
    // The command menu shown, heard by this scene, its close button on pressedClose.
    CCBScenePartsCommandMenu* showCommandMenu();
    void showStatusIcons();
    void showFellowList();
    // The quest of the current mission parameters, whose group the mission window lists.
    static int missionQuestId();
    void closeBossDialog();
    void saveParty(const std::vector<savemonsterdata>& party);
    void rewriteDungeonFile();
    // The gauges on the map from the party, and its walking leader.
    void refreshMapParty();
    void runTimed(engine::SEL_CallFunc first, engine::SEL_CallFunc second);
    int maxHpOf(const savemonsterdata& member, const std::vector<savemonsterdata>& party) const;
    int maxMpOf(const savemonsterdata& member, const std::vector<savemonsterdata>& party) const;
    int mpCost(const BATTLE_SKILL_PARAMETER& skill, const savemonsterdata& user,
               const std::vector<int>& leaders) const;
    // True when anybody was healed.
    bool applyPartyItem(const TOOL_PARAM& tool, bool confirmed);
    // The skill use's end: the flow reopens at choosing the caster.
    void finishSkillUse();
    void skillResultStep(float dt);
    void voidSkillStep(float dt);
    void targetChoiceStep(float dt);
    void itemResultStep(float dt);
    void removePopup();
    engine::CCNode* menuFrame() const;
    engine::CCNode* escapeFrame() const;
    // False while a request is in flight; otherwise marks one in flight.
    bool beginRequest();
    // False (the guard records the error) when the answer failed.
    bool acceptReply(KvHttpResponseData* reply, bool afterQuest, int pendingKind);
    void refuseSettlement(KvHttpResponseData& reply, int pendingKind);
    // Result code 50 ends the dungeon here and goes to the loading scene.
    bool leftForLoading(KvHttpResponseData* reply);
    void showLabels();
    void adjustLayout();
    void sendProgress(const char* path, bool floorReturn, bool finish, engine::SEL_CallFuncND completion);

    engine::CCNode* _mapPlace = nullptr;  // retained
    MapLayer* _mapLayer = nullptr;        // retained
    MiniMapLayer* m_miniMap = nullptr;  // a child of the mini-map window
    bool m_footerEnabled = true;
    bool m_menuEnabled = true;
    bool m_statusOn = false;
    bool m_windowsOpen = false;
    int m_fadeInStarts = 0;
    engine::CCControlButton* _ccbButtonZoom = nullptr;  // retained
    int m_gold = 0;
    std::string m_floorName;
    int m_confirmation = 0;
    int m_floorNumber = 0;
    int m_pendingRequest = 0;
    bool m_layoutAdjusted = false;
    bool m_skillWait = false;
    int m_commandState = 0;
    bool m_zoomed = false;
    bool m_virtualStair = false;
    bool m_confirmAll = true;
    bool m_inputAllowed = true;
    bool m_inputLock = false;
    bool m_missionBound = false;
    CCBScenePartsOptionNode* m_optionPanel = nullptr;  // retained
    DialogObj* m_bossDialog = nullptr;                 // retained
    // The skill and item working fields.
    int m_skillId = -1;
    int m_userIndex = -1;
    BattleCharacter* m_user = nullptr;  // retained
    int m_targetIndex = 0;
    int m_itemIndex = -1;
    int m_itemId = 0;
    int m_lastAmount = 0;
    savemonsterdata m_lastTarget;
    // The scene file's plain nodes by member name (retained).
    std::vector<std::pair<std::string, engine::CCNode*>> m_bound;
};

CCB_DECLARE_LOADER(CCBSceneQuestMapLoader, CCBSceneQuestMap, engine::CCLayerLoader);
