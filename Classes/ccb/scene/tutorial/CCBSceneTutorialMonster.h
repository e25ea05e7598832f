#pragma once
// Tutorial monster menu: the monster menu's eight buttons, of which the running lesson lets
// only its own one react, marked with the guide cursor: the party button at the party
// lesson, the power-up button at the first power-up lesson after quest 10010301 (which the
// first visit consumes). The list cannot be scrolled.

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "engine/extensions/CCScrollView.h"

class CCBObjButtonMonster;
class CCBScenePartsCaption;
class CCBScenePartsCommonListView;
class CCBScenePartsSupportMessage;
class CCBScenePartsTutorialFooter;
class CCBScenePartsTutorialHeader;
class CCBScrollbarObj;

class CCBSceneTutorialMonster : public CCBSceneLayer, public engine::CCScrollViewDelegate {
public:
    static constexpr int kButtonCount = 8;
    static constexpr int kPartyButton = 7;
    static constexpr int kPowerUpButton = 6;
    static constexpr int kCursorTag = 100;

    CCBSceneTutorialMonster() = default;
    ~CCBSceneTutorialMonster() override;
    CREATE_FUNC(CCBSceneTutorialMonster);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    // The footer opens its targets itself; the scene only leaves.
    void pressedFooterMenu(engine::CCObject* target) override;
    // The touch registration is fixed at entry.
    void setTouchEnabled(bool enabled) override { (void)enabled; }
    // A touch while the navigator shows pages it on.
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;

    void scrollViewDidScroll(engine::CCScrollView* view) override;
    void scrollViewDidZoom(engine::CCScrollView* view) override { (void)view; }

    void pressedButton(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender);
    void setNextScene(const char* file);
    void changeScene();
    void addNavigateCursor(CCBObjButtonMonster* button, float rotation);

    CCBObjButtonMonster* getMenuButton(int tag) const;
    CCBScenePartsCommonListView* getListView() const { return _ccbScrollView; }
    CCBScenePartsSupportMessage* getSupportMessage() const { return _supportMessage; }
    CCBScenePartsTutorialFooter* getTutorialFooter() const { return _ccbFooterTutorial; }

private:
    void createMenuList();
    void markLesson(CCBObjButtonMonster* button, bool partyLesson, bool powerUpLesson);
    void resetPosition();

    bool m_scrollBarReady = false;
    bool m_touchRegistered = false;

    BoundMembers boundMembers();

    CCBScenePartsCommonListView* _ccbScrollView = nullptr;  // members, retained
    engine::CCNode* _caption = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsSupportMessage* _supportMessage = nullptr;
    CCBScenePartsTutorialHeader* _ccbHeaderTutorial = nullptr;  // bound as "_ccbHeader", retained
    CCBScenePartsTutorialFooter* _ccbFooterTutorial = nullptr;  // bound as "_ccbFooter", retained
};

CCB_DECLARE_LOADER(CCBSceneTutorialMonsterLoader, CCBSceneTutorialMonster, engine::CCLayerLoader);
