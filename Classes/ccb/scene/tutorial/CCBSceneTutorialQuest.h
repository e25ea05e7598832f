#pragma once
// Tutorial quest dial: the world map with a dial of the tutorial area, then the area map with a
// dial of the step's quest, the stamina checks against the quest's cost with their dialogs and
// the gem heal, and the way on to the tutorial helper selection. A state number advanced each
// frame drives the scene. What the dial does as the quest selection's does (timelines, arrows, the
// pointer's spin, the dial button, the leaving step) comes from CCBSceneQuest's shared statics;
// the states, the map moves and the stamina dialogs are this scene's own.
//
// The quest lessons (steps 20 and 40): `CCBSceneTutorialQuest` (the dial of area
// 999) -> `CCBSceneTutorialQuestFriendsHelp` (the built-in helper of `getTutorialFriendList` in a
// one-row `CCBScenePartsTutorialListFriendList`, navigator pages at 20) ->
// `CCBSceneTutorialQuestStart` (the team slot's `CCBScenePartsTutorialQuestPartyPanel`, an inert
// pager, "dungeon/start", white fade once the music stopped) -> `CCBSceneTutorialQuestMap` (the
// floor's `TutorialQuestSequenceDelegate`: navigator kinds, the lesson's command bar, the revival
// after the fall, 20 -> 30 and 40 -> 70 at the clear). Both scenes before the dungeon place the
// area map through `tutorialmap::addAreaMap`. The local server answers the tutorial quests'
// "dungeon/start" with their floors and their finish with a clear, moving its own step.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

namespace engine {
class CCControlButton;
class CCSprite;
} // namespace engine
class CCBPartyObject;
class CCBQuestArea;
class CCBQuestMenuArrow;
class CCBQuestWorld;
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;
class CCBScenePartsTutorialQuestMenuDial;
class TexturePhaseOuter;

class CCBSceneTutorialQuest : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    enum State { kStateIdle = -1, kStateAreaIdle = 3, kStateOpenArea = 4, kStateQuestIdle = 10, kStateLeave = 14 };
    static const char* const kFile;
    static const char* const kHelperScene;

    CCBSceneTutorialQuest() = default;
    ~CCBSceneTutorialQuest() override;
    CREATE_FUNC(CCBSceneTutorialQuest);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;

    void scrollViewDidScroll(engine::CCScrollView*) override {}
    void scrollViewDidZoom(engine::CCScrollView*) override {}
    void scrollViewDidStartScroll(engine::CCScrollView*) override {}
    void scrollViewDidStopScroll(engine::CCScrollView* view) override;
    void scrollViewDidTouchBegan(engine::CCScrollView*) override {}
    void scrollViewDidTouchMode(engine::CCScrollView* view) override;
    void scrollViewDidTouchEnded(engine::CCScrollView*) override {}
    void scrollViewSetContentOffAnimated(engine::CCScrollView*) override {}

    void pressedDialMenu(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedDialButton(engine::CCObject* sender, engine::CCControlEvent event);
    // Moves the map so the point of the location id sits under the cursor, over the time.
    void moveViewLocation(const std::string& locationId, float duration, float scale);

    int getState() const { return m_state; }
    int getDialMode() const { return m_dialMode; }
    const std::string& getNextSceneName() const { return m_nextSceneName; }
    DialogObj* getDialog() const { return m_dialog; }
    CCBScenePartsTutorialQuestMenuDial* getDial() const { return m_dial; }
    CCBScenePartsListScrollView* getScrollView() const { return _ccbScrollView; }
    CCBQuestMenuArrow* getArrowUp() const { return _ccbDialArrowUp; }
    CCBQuestMenuArrow* getArrowDown() const { return _ccbDialArrowDown; }
    CCBQuestWorld* getWorldMap() const { return m_worldMap; }
    CCBQuestArea* getAreaMap() const { return m_areaMap; }
    CCBScenePartsTutorialFooter* getTutorialFooter() const { return _ccbFooterTutorial; }
    bool isDialTouchEnabled() const { return m_dialTouchEnabled; }
    // Arrows of a dial of that many rows focused at the index: both hidden with one row.
    static void arrowsFor(int rows, int focus, bool* up, bool* down);

private:
    void setFooterEnabled(bool enabled);
    void setDialTouch(bool enabled);
    void buildDial(int mode);
    void updateArrows();
    // The steps of update: the area dial over the world map, the move into the area, the
    // quest dial over the area map, and the quest dial taking touches.
    void showAreaDial();
    void openArea();
    void showQuestDial();
    void questDialReady();
    void followDial(float dt);
    void createMaps(bool area);
    void switchDial(bool on);
    void chooseQuest();
    void openMessage(const char* title, const char* body, const char* buttonName);
    void openHealConfirm();
    void requestStaminaHeal();
    void onStaminaHealCompleted(engine::CCNode* sender, void* response);
    void closeDialog();
    void leaveFor(const char* file);
    void cursorStopDone(engine::CCNode* sender);
    void fadeDone(engine::CCNode* sender);

    int m_state = 0;
    int m_dialMode = 0;
    int m_focusIndex = -1;
    int m_savedIndex = 0;
    float m_savedOffset = 0.f;
    int m_areaId = 999;
    std::string m_focusLocation;
    std::string m_zoomLocation;
    std::string m_areaName;
    bool m_dialTouchEnabled = true;
    bool m_focusDone = true;
    bool m_cursorSpinning = false;
    bool m_cursorStopping = false;
    bool m_leaving = false;
    float m_selectDelay = -1.f;
    float m_lastDialY = 0.f;
    engine::CCPoint m_cursorHome;
    DialogObj* m_dialog = nullptr;          // retained
    CCBQuestWorld* m_worldMap = nullptr;    // a child of _ccbWorldViewNode, retained
    CCBQuestArea* m_areaMap = nullptr;      // a child of _ccbWorldViewNode, retained
    CCBPartyObject* m_party = nullptr;      // retained
    TexturePhaseOuter* m_phaseOuter = nullptr;
    CCBScenePartsTutorialQuestMenuDial* m_dial = nullptr;

    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader", retained
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter", retained
    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;                // members, retained
    CCBScenePartsListScrollView* _ccbScrollView = nullptr;
    engine::CCNode* _ccbDialMenu = nullptr;
    engine::CCNode* _ccbDialCursor = nullptr;
    engine::CCNode* _ccbMapCursor = nullptr;
    engine::CCNode* _ccbCursorNode = nullptr;
    engine::CCNode* _ccbWorldViewNode = nullptr;
    engine::CCSprite* _ccbDialBtnSprite = nullptr;
    engine::CCControlButton* _ccbForcusButton = nullptr;
    engine::CCControlButton* _ccbDialButtonOn = nullptr;
    engine::CCControlButton* _ccbDialButtonOff = nullptr;
    CCBQuestMenuArrow* _ccbDialArrowUp = nullptr;
    CCBQuestMenuArrow* _ccbDialArrowDown = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneTutorialQuestLoader, CCBSceneTutorialQuest, engine::CCLayerLoader);
