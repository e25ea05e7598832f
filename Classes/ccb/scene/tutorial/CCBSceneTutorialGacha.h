#pragma once
// Tutorial draw menu: the first-draw lesson. The navigator explains the draw (or, with the
// monster box over its limit, sends the player home), then the rows answer with the guide
// cursor on the tutorial rare draw. The lesson state is "first_gacha_state" read at entry;
// a leave after the talk first posts "firsttutorial/update_first_gacha_state".

#include <string>

#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/sceneparts/CCBScenePartsTutorialListGacha.h"

namespace engine {
class CCDictionary;
class CCLabelBMFont;
}
class CCBIconTap;
class CCBScenePartsCaption;
class CCBScenePartsListScrollView;
class CCBScenePartsSupportMessage;
class CCBScrollbarObj;

class CCBSceneTutorialGacha : public CCBSceneLayer, public CCBScenePartsTutorialListGachaDelegate {
public:
    static constexpr int kLessonDone = 100;

    CCBSceneTutorialGacha() = default;
    ~CCBSceneTutorialGacha() override;
    CREATE_FUNC(CCBSceneTutorialGacha);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedFooterMenu(engine::CCObject* target) override;
    void pressedDialogButtonName(const std::string& name) override;

    void pressedListGachaButoon(int buttonType, const std::string& buttonName) override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);
    void setSceneOut(const char* file);
    void initTutorial();
    void tutorialMessageEnd(float dt);
    void setButtonEnabled(bool) {}

    // The last pressed row, retained: {"buttonType", "buttonName"}.
    static engine::CCDictionary* selectedGachaLayout;

    // What tests read.
    int getLessonState() const { return m_lessonState; }
    CCBScenePartsTutorialListGacha* getList() const { return m_list; }
    CCBScenePartsListScrollView* getListView() const { return m_ccbScrollView; }
    CCBScenePartsSupportMessage* getNavigator() const { return m_navigator; }
    bool isLeaving() const { return m_leaving; }
    CCBScenePartsCaption* getCaption() const { return _ccbCaption; }
    CCBScenePartsFooter* getFooter() const { return _ccbFooter; }

private:
    void showNavigator(int message);
    void endLessonTalk();
    // Where no lesson runs, the caption's back and the footer lead on, whatever the list holds.
    void openWayOn();
    void pressedCaptionBack(engine::CCObject* sender);
    void postUpdate();
    void onUpdateCompleted(engine::CCNode* sender, void* response);
    void openNext();

    BoundMembers boundMembers();

    CCBScenePartsListScrollView* m_ccbScrollView = nullptr;  // members, retained
    CCBScrollbarObj* m_ccbScrollBar = nullptr;
    CCBScenePartsCaption* _ccbCaption = nullptr;
    engine::CCLabelBMFont* _ccbGachaMessage = nullptr;
    engine::CCNode* _ccbMessageWindow = nullptr;
    engine::CCNode* _ccbNaviWindow = nullptr;
    CCBIconTap* _ccbIconTap = nullptr;
    engine::CCLabelBMFont* _ccbLabel = nullptr;

    CCBScenePartsTutorialListGacha* m_list = nullptr;  // the scroll view's container
    CCBScenePartsSupportMessage* m_navigator = nullptr;  // a child, made on first use
    int m_lessonState = 0;
    bool m_leaving = false;
    bool m_sendUpdate = false;
    bool m_boxFull = false;
    bool m_touchRegistered = false;
};

CCB_DECLARE_LOADER(CCBSceneTutorialGachaLoader, CCBSceneTutorialGacha, engine::CCLayerLoader);
