#pragma once
// Quest departure: the chosen quest on its area map with its entry conditions, the five
// parties as pages (the helper in each sixth slot), the level-correction question, the story
// messages and "dungeon/start"; its answer replaces this scene by the dungeon scene. Too
// little stamina leads to the heal with gems and from there to the gem purchase. Its party
// panels' slot icons and arrows report their touches to it.
//
// Departing: `CCBSceneQuestStart` shows the saved selection's quest on its area map and the five
// parties as `CCScrollLayer` pages (`m_localPartyData`, `m_nSlot`; a party departs only where
// `CCBSceneQuestFriendsHelp::s_bSelectEnablePT` holds 1). Start asks about a level correction,
// plays the story (message 79) and sends "dungeon/start", whose body
// `CCBSceneQuestStart::createPostData(map, DungeonStartForm)` builds for both departing scenes;
// `CCBSceneQuestMission` (the mission list, opened with the corrected level as its parameter) uses
// the form with the friend list searched first. The answer fills `PlayingDungeonManager`, restarts
// the mission record and, after the fade, replaces the scene with "CCBSceneQuestMap.ccbi". Codes 9
// and 6, the stamina heal ("update/stamina_heal") and the gem purchase (tag 13) are in
// `CCBSceneQuestStart_dialogs.cpp`; the publisher's app and item ids are settings.

#include <picojson.h>

#include <string>
#include <utility>
#include <vector>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "data/SavePartyData.h"
#include "engine/extensions/CCScrollView.h"
#include "lib/CCScrollLayer/CCScrollLayer.h"
#include "ccb/scene/CCBScenePaymentLayer.h"
#include "sprite/SpriteButtonDelegate.h"

namespace engine {
class CCControlButton;
class CCLayerColor;
class CCSprite;
} // namespace engine
class CCBQuestArea;
class CCBScenePartsCaption;
class CCBScenePartsListQuestMission;
class CCBScenePartsListScrollView;
class CCBScenePartsQuestPartyPanel;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;
class DialogObj;
class KvHttpResponseData;
struct GuestUserData;

// How a departing scene writes "dungeon/start": the departure's own form, or the mission
// scene's (the friend list searched first, both friend flags the saved helper type, the
// leader without its names).
struct DungeonStartForm {
    int slot = 0;
    bool searchFriendList = false;
    bool friendFlagsFromType = false;
    bool leaderNames = true;
};

class CCBSceneQuestStart : public CCBScenePaymentLayer,
                           public CCScrollLayerDelegate,
                           public SpriteButtonDelegate,
                           public engine::CCScrollViewDelegate {
public:
    static constexpr int kPanelHolderTag = -99;
    static constexpr int kPagePanelTag = -90;
    static constexpr int kDialogZ = 1073741823;
    static constexpr int kStoryMessage = 79;
    static constexpr int kResultQuestClosed = 9;
    static constexpr int kResultStaminaShort = 6;
    static constexpr int kPhasedTextureCount = 94;
    static const char* const kPhasedTextures[kPhasedTextureCount];

    CCBSceneQuestStart() : CCBScenePaymentLayer(AndroidPay::kTagQuestStart) {}
    ~CCBSceneQuestStart() override;
    CREATE_FUNC(CCBSceneQuestStart);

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
    void keyBackClicked() override;
    void onApplicationResume() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;
    // The story's touches while it is shown.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch*, engine::CCEvent*) override {}
    void ccTouchEnded(engine::CCTouch*, engine::CCEvent*) override {}

    // ---- Texts of the entry ----
    // "・name" for a value up to 9, else "・tens・units", the names those of the digits.
    static std::string conditionNames(int value);
    // The second condition line of an entry condition; false leaves the line as it is.
    static bool conditionText(int category, int value, std::string& out);
    // The rank letter of a rank value; "" outside 1 to 8.
    static std::string rankLetter(int value);
    static bool isMagicMapArea(int areaId) { return areaId >= 900 && areaId <= 999; }

    // ---- "dungeon/start" ----
    // The body at the moment of sending: the selection's team and the player's team slot
    // become the form's slot, the helper's type is saved and the party's members recomputed.
    static void createPostData(picojson::object& map, const DungeonStartForm& form);
    void createPostData(picojson::object& map);
    // The mission record begins afresh with the selection's quest.
    static void resetMission();
    // Reads a "dungeon/start" answer into the running dungeon; false (and nothing kept) when
    // it carries no readable dungeon.
    static bool departureReadable(const KvHttpResponseData& reply);

    // ---- Shared with the mission scene ----
    // The selection's area map under the parent, placed on its quest, or the magic-map picture
    // (null then); newWorldIdle lets a cleared new-world area idle on its last floor, byActions
    // applies the scale and place by zero-length actions.
    static engine::CCNode* addAreaMap(engine::CCNode* parent, bool newWorldIdle, bool byActions);
    // The story part created once and showing its first page; false when the story is skipped
    // (a cleared quest, no page).
    static bool startStory(engine::CCNode* scene, CCBScenePartsSupportMessage*& story);
    // The selection's area and quest in the newly opened state become seen.
    static void markSelectionSeen();
    // The area map shown, fading out while it grows.
    static void focusAreaMap(engine::CCNode* areaMap);
    static void fadeInWhite(engine::CCNode* white);
    // The world-map textures phased out of the scene, then the dungeon scene in its place.
    static void replaceByQuestMap(engine::CCNode* scene);
    // A member the scene only holds: retained under its name when it is one of the names.
    static bool holdMember(const std::vector<const char*>& names, const char* name, engine::CCNode* node,
                           std::vector<std::pair<std::string, engine::CCNode*>>& held);
    // A level-correction question of two texts in the slot, the second with the level.
    static DialogObj* openLevelQuestion(CCBSceneLayer* scene, DialogObj*& slot, const char* line1,
                                        const char* line2, int level);
    void onHttpTestRequestCompleted(engine::CCNode* sender, void* response);
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;
    void onStaminaHealCompleted(engine::CCNode* sender, void* response);

    // ---- Buttons ----
    void pressedQuestStart(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedQuestMission(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedCloseMission(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedBack(engine::CCObject* sender);
    void pressedMission(engine::CCObject* sender);
    void setSceneOut(const char* file);

    // ---- Paging ----
    void eventTouchEnd(engine::CCObject* sender, engine::CCTouch* touch) override;
    void scrollLayerScrollingStarted(CCScrollLayer* layer) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* layer, unsigned int page) override;

    // ---- What tests and the host read ----
    CCScrollLayer* getScrollLayer() const;
    CCBScenePartsQuestPartyPanel* getPanel(int page) const;
    engine::CCControlButton* getStartButton() const { return _ccbButtonQuestStart; }
    engine::CCControlButton* getMissionButton() const { return _ccbButtonQuestMission; }
    engine::CCNode* getBoundNode(const std::string& member) const;
    CCBScenePartsSupportMessage* getStoryMessage() const { return m_story; }
    engine::CCNode* getAreaMap() const { return m_areaMap; }
    bool isStoryRunning() const { return m_storyRunning; }
    bool isLeaving() const { return m_leaving; }

    static SavePartyData m_localPartyData[5];
    static int m_nSlot;

private:
    void showConditions();
    void createAreaMap();
    void createTopPanel();
    void createScrollPanel();
    CCBScenePartsQuestPartyPanel* createPanel(int slot);
    void showConfirm();
    void adjustLayout();
    void setButtonsEnabled(bool start, bool mission);
    void setFooterMenu(bool enabled);
    void setCaptionTouch(bool enabled);
    void setPanelsTouch(bool enabled);
    void showArrows(unsigned int page);
    void updatePageInfo(int page);
    void pageSound(float dt);
    bool isScrollMoving() const;
    bool isSlotUsable(int slot) const;

    void openLevelDialog(int level);
    void closeLevelDialog(bool withSound);
    void questStart();
    void storyMessageEnd();
    void sendStart();
    // The guard cleared, the body rebuilt and "dungeon/start" sent again.
    void resendStart();
    void onDeparted();
    void checkSound(float dt);
    void setFocusIn();
    void backgrounLayerFadeIn();
    void replaceSceneToQuestMap();

    void openClosedQuestDialog();
    void openStaminaConfirmDialog();
    void openStaminaHealDialog(const char* title, const char* text, const char* buttonName);
    void confirmStaminaHeal();
    void startGemPurchase();
    void openPaymentErrorDialog() override;
    void paymentCompleted() override;
    void closeDialog(DialogObj*& dialog);

    void openMissionWindow();
    void closeMissionWindow();
    void missionWindowClosed(engine::CCNode* sender);

    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // retained, as the members below
    engine::CCNode* _ccbNodePanel = nullptr;
    engine::CCNode* _ccbAreaName = nullptr;
    engine::CCNode* _ccbQuestName = nullptr;
    engine::CCNode* _ccbCondition1 = nullptr;
    engine::CCNode* _ccbCondition2 = nullptr;
    engine::CCNode* _ccbSpritePageOn[5] = {};
    engine::CCLayerColor* _ccbBgWhite = nullptr;
    engine::CCNode* _ccbWorldViewNode = nullptr;
    engine::CCControlButton* _ccbButtonQuestStart = nullptr;
    engine::CCControlButton* _ccbButtonQuestMission = nullptr;
    engine::CCNode* _ccbConditionText = nullptr;
    engine::CCNode* _ccbQuestStartNode = nullptr;
    engine::CCNode* _ccbQuestMissionNode = nullptr;
    engine::CCNode* _ccbPager = nullptr;
    engine::CCNode* _ccbMissionWindow = nullptr;
    CCBScenePartsListScrollView* _ccbMissionScrollView = nullptr;
    CCBScrollbarObj* _ccbMissionScrollBar = nullptr;
    // The members the scene only holds, by name (retained).
    std::vector<std::pair<std::string, engine::CCNode*>> m_bound;

    bool m_leaving = false;
    bool m_scrolling = false;
    bool m_arrowMove = false;
    bool m_dialogLock = false;
    bool m_touchOn = false;
    bool m_storyRunning = false;
    bool m_missionBuilt = false;
    bool m_layoutAdjusted = false;
    engine::CCNode* m_areaMap = nullptr;          // a child of the world view node
    CCBScenePartsSupportMessage* m_story = nullptr;  // a child of the scene
    CCBScenePartsListQuestMission* m_missionList = nullptr;
    DialogObj* m_levelDialog = nullptr;  // retained, as the dialogs below
    DialogObj* m_closedDialog = nullptr;
    DialogObj* m_staminaDialog = nullptr;
    DialogObj* m_shopDialog = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneQuestStartLoader, CCBSceneQuestStart, engine::CCLayerLoader);
