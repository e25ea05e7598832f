#pragma once
// Quest selection: the world map with a dial of its areas, the area map with a dial of its
// quests, the release animations of newly opened areas and quests, the warp between worlds,
// and the dialogs, tickets and pop-ups of the dial (CCBSceneQuest_dialogs.cpp). A state number
// advanced each frame drives the scene; the selection outlives it in s_questSelection.
//
// Choosing a quest: The footer's Quest button opens `CCBSceneQuest`, which on entry marks what the
// saved progress has opened (state 9) and then runs a numbered state a frame: release timelines,
// the area dial over the world map (`CCBQuestWorld`), the zoom into an area map (`CCBQuestArea`)
// with its quest dial, the warp between worlds 1 and 3. The selection lives in
// `CCBSceneQuest::s_questSelection` and, per world and area, in `StateManager`; a tapped quest is
// written to the saved quest info and the scene leaves for "CCBSceneQuestFriendsHelp.ccbi". Its
// dialogs, the ticket request "dungeon/openticketquest" and the mission window are in
// `CCBSceneQuest_dialogs.cpp`. It logs its releases, dials, taps and departure under "quest", which
// the host's transcript shows.

#include <picojson.h>

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/GetExpEvenIfQuestFailedCampaignData.h"
#include "data/StateAreaAndQuest.h"
#include "engine/extensions/CCScrollView.h"
#include "sprite/SpriteQuestDialDelegate.h"

namespace engine {
class CCCallFuncN;
class CCControlButton;
class CCLayerColor;
class CCSprite;
} // namespace engine
class CCBPartyObject;
class CCBQuestArea;
class CCBQuestMenuArrow;
class CCBQuestWorld;
class CCBScenePartsCaption;
class CCBScenePartsListQuestMission;
class CCBScenePartsListScrollView;
class CCBScenePartsQuestMenuDial;
class CCBScrollbarObj;
class CCBSwordCursor;
class QuestMapNode;
class TexturePhaseOuter;

class CCBSceneQuest : public CCBSceneLayer, public engine::CCScrollViewDelegate, public SpriteQuestDialDelegate {
public:
    enum State {
        kStateIdle = -1,
        kStateAreaDial = 13,
        kStateAreaDialIdle = 16,
        kStateOpenArea = 17,
        kStateQuestDial = 20,
        kStateQuestDialIdle = 23,
        kStateCloseArea = 24,
        kStateLeave = 28,
    };
    static const char* const kFile;
    static constexpr int kWorldTextureCount = 32;
    static constexpr float kCursorDegreesPer40 = 22.f;
    static constexpr float kCursorLimit = 24.f;
    static constexpr double kTicketWeekSeconds = 604800.0;

    CCBSceneQuest() = default;
    ~CCBSceneQuest() override;
    int getFooterTab() const override;
    CREATE_FUNC(CCBSceneQuest);

    // ---- Scene file ----
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // ---- Lifecycle ----
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void setTouchEnabled(bool enabled) override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    // ---- Dial and scroll view ----
    void eventDialTouch(engine::CCObject* sender) override;
    void eventDialLongTouch(engine::CCObject* sender) override;
    void scrollViewDidScroll(engine::CCScrollView*) override {}
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void scrollViewDidStartScroll(engine::CCScrollView*) override {}
    void scrollViewDidStopScroll(engine::CCScrollView* view) override;
    void scrollViewDidTouchBegan(engine::CCScrollView*) override {}
    void scrollViewDidTouchMode(engine::CCScrollView* view) override;
    void scrollViewDidTouchEnded(engine::CCScrollView*) override {}
    void scrollViewSetContentOffAnimated(engine::CCScrollView*) override {}
    void pressedDialButton(engine::CCObject* sender, engine::CCControlEvent event);

    // ---- Caption ----
    void pressedBack(engine::CCObject* sender);
    void pressedWorldChange(engine::CCObject* sender);
    // The world the world button leads to from that world.
    static int nextWorldOf(int worldId);
    // The world button's type for that world.
    static int worldButtonTypeOf(int worldId);

    // ---- Moves and maps ----
    void setSceneOut(const char* file);
    void moveViewLocationId(int id, int kind, float duration, float scale, bool keepPoint);
    void saveDialMenuInfo();
    void saveAreaDataState();
    void releaseArea();
    void releaseQuest();
    void createWorldMap();
    void createAreaMap();
    void createPartyObject();
    void setFocusInTime(float seconds);
    void setFocusOutTime(float seconds);
    void setFocusInWarpHole();
    void switchDialMenuEnable(bool on);
    // The dial's switch: scroll touch, the on/off buttons, the button picture and the focus button.
    static void switchDialControls(bool on, engine::CCScrollView* view, engine::CCControlButton* buttonOn,
                                   engine::CCControlButton* buttonOff, engine::CCSprite* picture,
                                   engine::CCControlButton* focus);
    void updateDialArrow();
    // Degrees of the cursor for a dial position: 22 per 40 points, within 24 either way.
    static float cursorAngleFor(float dialY, float focusedRowY);
    // The cursor takes the dial's angle when the dial moved to or beyond a scroll end.
    static void followDialCursor(engine::CCNode* cursor, CCBScenePartsQuestMenuDial* dial,
                                 engine::CCScrollView* view, float& lastDialY);
    // Swings a spun cursor back to rest; `stopped` runs when its stopping phase ends.
    static void swingBackCursor(engine::CCNode* cursor, engine::CCCallFuncN* stopped);
    // The stamina a quest costs in that area: the master cost times the campaign rate,
    // truncated in single precision.
    static int staminaCostOf(int staminaCost, int areaId);

    // ---- The dial's steps that the tutorial copy (CCBSceneTutorialQuest) shares ----
    // Arrows of a dial of that many rows focused at the index: both hidden with one row.
    static void dialArrowsFor(int rows, int focus, bool* up, bool* down);
    // Both arrows set by that rule; nothing without both.
    static void showDialArrows(CCBQuestMenuArrow* up, CCBQuestMenuArrow* down, int rows, int focus);
    static void setDialArrowsVisible(CCBQuestMenuArrow* up, CCBQuestMenuArrow* down, bool visible);
    // The dial's rows in or out, with the scene's "SceneDialMenuOn" or "SceneDialMenuOff".
    static void turnDialRows(CCBSceneLayer* scene, CCBScenePartsQuestMenuDial* dial, bool on);
    // A drag on the dial starts the pointer's spin, from the dial's position.
    static void startCursorSpin(CCBScenePartsQuestMenuDial* dial, bool& spinning, float& lastDialY);
    // A stopped scroll swings a spun pointer back; `stopped` runs on the target as it settles.
    static void stopCursorSpin(engine::CCNode* cursor, bool& spinning, bool& stopping, engine::CCObject* target,
                               engine::SEL_CallFuncN stopped);
    // Reads the map file into the slot (retained) in place of the map it held, and adds it to the
    // view node at that depth; the slot is null when the file holds no map of that class.
    template <class Map>
    static void replaceMap(Map*& slot, const char* path, engine::CCNode* view, int z)
    {
        if (slot) {
            dropMap(slot);
            slot = nullptr;
        }
        slot = dynamic_cast<Map*>(readMap(path));
        if (slot) {
            placeMap(slot, view, z);
        }
    }
    static void dropMap(engine::CCNode* map);
    static engine::CCNode* readMap(const char* path);
    static void placeMap(engine::CCNode* map, engine::CCNode* view, int z);
    // The leaving step: caption and rows out, "SceneOut" once.
    static void runDialLeaveStep(CCBSceneLayer* scene, CCBScenePartsCaption* caption,
                                 CCBScenePartsQuestMenuDial* dial, bool& leaving);

    // ---- Dialogs, tickets, pop-ups (CCBSceneQuest_dialogs.cpp) ----
    void openStaminaHealDialog(const char* title, const char* text, const char* buttonName);
    void openInventoryOverDialog();
    // The box-full dialog's items: title, texts, the three ways out (power-up only once quest
    // 10010301 is cleared). The helper selection shows the same dialog.
    static void fillInventoryOverDialog(DialogObj* dialog);
    void openQuestTicketCheckDialog(bool flag, const std::string& serialId);
    void openQuestTicketTicketZeroDialog(const std::string& serialId);
    void openQuestTicketReleaseDialog(const std::string& serialId);
    void pressedTicketIcon(engine::CCObject* sender, engine::CCControlEvent event);
    void openTicketInfoDialog();
    void openMissionWindow();
    void closeMissionWindow();
    void pressedCloseMission(engine::CCObject* sender, engine::CCControlEvent event);
    void setCampaignPopup(const GetExpEvenIfQuestFailedCampaignData& record);
    void updateCampaignPopup(float dt);
    void setTicketQuestPopup();
    void sceneInTicketIcon();
    void sceneOutTicketIcon();
    void onHttpClientOpenTicketCallback(engine::CCNode* sender, void* response);

    // ---- What tests and neighbours read ----
    int getState() const { return m_state; }
    void setState(int state) { m_state = state; }
    const std::string& getNextSceneName() const { return m_nextSceneName; }
    DialogObj* getDialog() const { return m_dialog; }
    CCBScenePartsFooter* getFooter() const { return _ccbFooter; }
    CCBScenePartsQuestMenuDial* getDial() const { return m_dial; }
    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }
    CCBQuestWorld* getWorldMap() const { return m_worldMap; }
    CCBQuestArea* getAreaMap() const { return m_areaMap; }
    CCBPartyObject* getPartyObject() const { return m_party; }
    CCBSwordCursor* getSwordCursor() const { return m_cursor; }
    CCBScenePartsListScrollView* getScrollView() const { return _ccbScrollView; }
    CCBQuestMenuArrow* getArrowUp() const { return _ccbDialArrowUp; }
    CCBQuestMenuArrow* getArrowDown() const { return _ccbDialArrowDown; }
    engine::CCNode* getDialCursor() const { return _ccbDialCursor; }
    engine::CCNode* getMissionWindow() const { return _ccbMissionWindow; }
    engine::CCNode* getTicketNode() const { return _ccbQuestTicketNode; }
    engine::CCNode* getTicketNumWindow() const { return _ccbTicketNumWIndow; }
    engine::CCNode* getCampaignPopup() const { return m_campaignPopup; }
    engine::CCLayerColor* getFadeLayer() const { return m_fadeLayer; }
    bool isDialTouchEnabled() const { return m_dialTouchEnabled; }
    bool isOpenAreaViewOnEntry() const { return m_openAreaView; }

    static StateAreaAndQuest s_questSelection;
    static TexturePhaseOuter* texturePhaseOuter1;
    static const char* const kWorldTextures[kWorldTextureCount];

private:
    void setFooterButtons(bool enabled);
    void setCaptionEnabled(bool enabled);
    void resetSavedQuestInfo();
    void enterWorldView();
    void enterAreaView();
    void applyProgressRelease();
    void stepState(float dt);
    // The steps of stepState, each over a run of states.
    void stepWarpAreaRelease();
    void stepNewAreaRelease();
    void stepRowRelease();
    void stepNewQuestRelease();
    void stepAreaDial();
    void stepDialChange();
    void stepQuestDial();
    void buildAreaDial();
    void areaDialReady();
    void openTappedArea();
    void buildQuestDial();
    void questDialReady();
    void closeAreaView();
    void followDial(float dt);
    void followCursor();
    void placeWalkers(engine::CCNode* map, const engine::CCPoint& point);
    void removeWalkers();
    void setWalkerLocations(const std::string& locationId, size_t prefix);
    void setWalkerRoute(QuestMapNode* map);
    void walkWalkers(int kind, const std::string& locationId);
    void updateWalkers();
    bool checkDateChange();
    bool isBoxOver() const;
    void warpTo(const StateAreaAndQuest& selection);
    void closeDialog();
    void requestOpenTicket();
    void leaveFor(const char* file);
    void dialMoved();
    void moveDone(engine::CCNode* sender);
    void focusInDone(engine::CCNode* sender);
    void focusOutDone(engine::CCNode* sender);
    void cursorStopDone(engine::CCNode* sender);
    void missionClosed(engine::CCNode* sender);
    void warpEnd(engine::CCNode* sender);
    void warpSceneOut(engine::CCNode* sender);
    void warpSound(engine::CCNode* sender);
    void questOpenSound(float dt);

    int m_state = kStateIdle;
    DialogObj* m_dialog = nullptr;  // retained
    bool m_cursorSpinning = false;
    bool m_cursorStopping = false;
    bool m_dialTouchEnabled = true;
    bool m_focusDone = true;
    bool m_viewMoving = false;
    bool m_sceneInDone = false;
    bool m_openAreaView = false;  // asked for at entry; the area dial clears it
    bool m_warpReleasePending = false;
    bool m_newAreaOpened = false;
    int m_newArea = 0;  // the area a release opens
    bool m_newQuestOpened = false;
    bool m_dialUpdates = true;
    bool m_missionBuilt = false;
    bool m_leaving = false;
    float m_idleTimer = -1.f;
    float m_lastDialY = 0.f;
    float m_zoomTarget = 0.75f;
    int m_lastFocusLocationIndex = -1;
    engine::CCPoint m_cursorHome;
    engine::CCPoint m_partyPoint;
    engine::CCPoint m_warpTarget;
    CCBQuestWorld* m_worldMap = nullptr;    // a child of _ccbWorldViewNode, retained
    CCBQuestArea* m_areaMap = nullptr;      // a child of _ccbWorldViewNode, retained
    CCBPartyObject* m_party = nullptr;      // retained
    CCBSwordCursor* m_cursor = nullptr;     // retained
    engine::CCNode* m_campaignPopup = nullptr;  // a child of the caption
    engine::CCLayerColor* m_fadeLayer = nullptr;  // a child of the scene
    CCBScenePartsQuestMenuDial* m_dial = nullptr;
    CCBScenePartsListQuestMission* m_missionList = nullptr;
    GetExpEvenIfQuestFailedCampaignData m_campaign;

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // members, retained
    engine::CCNode* _ccbDialMenu = nullptr;
    engine::CCNode* _ccbDialCursor = nullptr;
    engine::CCNode* _ccbWorldViewNode = nullptr;
    engine::CCSprite* _ccbDialBtnSprite = nullptr;
    engine::CCControlButton* _ccbForcusButton = nullptr;
    engine::CCControlButton* _ccbDialButtonOn = nullptr;
    engine::CCControlButton* _ccbDialButtonOff = nullptr;
    CCBScenePartsListScrollView* _ccbScrollView = nullptr;
    engine::CCNode* _ccbCursorNode = nullptr;
    CCBQuestMenuArrow* _ccbDialArrowUp = nullptr;
    CCBQuestMenuArrow* _ccbDialArrowDown = nullptr;
    engine::CCNode* _ccbMissionWindow = nullptr;
    CCBScenePartsListScrollView* _ccbMissionScrollView = nullptr;
    CCBScrollbarObj* _ccbMissionScrollBar = nullptr;
    engine::CCNode* _ccbNoneMission = nullptr;
    engine::CCNode* _ccbTicketNumWIndow = nullptr;
    engine::CCNode* _ccbQuestTicketNode = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneQuestLoader, CCBSceneQuest, engine::CCLayerLoader);
