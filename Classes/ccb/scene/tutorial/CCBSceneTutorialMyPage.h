#pragma once
// Tutorial home page: the hub between lessons. For the saved step (11, 30, 31, 70, 75, 100) it
// pages navigator texts over the player's party, one per tap, then points the guide cursor at
// a footer button or reports the next step to the server.

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBIconTap;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;

namespace engine {
class CCLabelBMFont;
class CCSprite;
}

class CCBSceneTutorialMyPage : public CCBSceneLayer {
public:
    CCBSceneTutorialMyPage() = default;
    ~CCBSceneTutorialMyPage() override;
    CREATE_FUNC(CCBSceneTutorialMyPage);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    // The page routine of the saved step: the next page, or the step's request past the last.
    void showPage();
    void onHttpClientCallback(engine::CCNode* sender, void* response);

    int getPageIndex() const { return m_page; }
    bool isLessonOneDone() const { return m_lessonOneDone; }
    bool isTapOpen() const { return m_tapOpen; }
    engine::CCLabelBMFont* getLabel() const { return _ccbLabel; }
    CCBIconTap* getIconTap() const { return _ccbIconTap; }
    engine::CCNode* getNaviWindow() const { return _ccbNaviWindow; }
    engine::CCNode* getTeamLayer() const { return _ccbTeamLayer; }
    CCBScenePartsTutorialHeader* getTutorialHeader() const { return _ccbHeaderTutorial; }
    CCBScenePartsTutorialFooter* getTutorialFooter() const { return _ccbFooterTutorial; }

private:
    void lessonBeforeQuest();
    void lessonParty();
    void lessonPartyDone();
    void lessonRewards();
    void lessonClosing();
    void lessonFirstGacha();
    // Sends the request of the step from the request table, unless one is in flight.
    void sendFor(int step);
    void succeeded(int step);
    // The step into the local save, with its transcript line.
    void storeStep(int step);
    // Steps 75 and 100: quest selection reset, the first-draw state, the home textures freed.
    void finishChain();
    void openTap(float dt);
    void drawFigures();
    void cutPartyToLeader();
    void showText(const std::string& text);
    void useWindow(const char* picture);
    void normalLayout();
    void wideLayout();
    void enableFooterButton(int tab);

    int m_page = 0;
    int m_requestStep = 0;  // the lesson whose request is in flight
    bool m_lessonOneDone = false;
    bool m_tapOpen = false;
    bool m_sceneTouch = false;
    bool m_touchRegistered = false;
    bool m_partyDoneSent = false;
    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader", retained
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter", retained
    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbLabel = nullptr;                 // bound, retained
    engine::CCLabelBMFont* _ccbNaviName = nullptr;
    engine::CCSprite* _windowBase = nullptr;
    engine::CCNode* _ccbMessageWindow = nullptr;
    engine::CCNode* _ccbNaviWindow = nullptr;
    engine::CCNode* _ccbTeamLayer = nullptr;
    CCBIconTap* _ccbIconTap = nullptr;
};

CCB_DECLARE_LOADER(CCBSceneTutorialMyPageLoader, CCBSceneTutorialMyPage, engine::CCLayerLoader);
