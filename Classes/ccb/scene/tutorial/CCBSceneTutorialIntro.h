#pragma once
// Story intro: navigator pages, one per tap, then step 11 to the server and the tutorial home page.

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBIconTap;

namespace engine {
class CCLabelBMFont;
}

class CCBSceneTutorialIntro : public CCBSceneLayer {
public:
    CCBSceneTutorialIntro() = default;
    ~CCBSceneTutorialIntro() override;
    CREATE_FUNC(CCBSceneTutorialIntro);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedDialogButtonName(const std::string& name) override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void onHttpRequestCompleted(engine::CCNode* sender, void* response) override;

    // Shows the next page; past the last one sends step 11 (once, while touch is on).
    void showNextPage();
    int getPageIndex() const { return m_page; }
    bool isTapEnabled() const { return m_tapEnabled; }
    engine::CCLabelBMFont* getLabel() const { return _ccbLabel; }
    engine::CCLabelBMFont* getNaviName() const { return _ccbNaviName; }
    CCBIconTap* getIconTap() const { return _ccbIconTap; }

private:
    void sendStep();

    int m_page = 0;
    bool m_tapEnabled = false;
    bool m_touchRegistered = false;
    BoundMembers boundMembers();

    engine::CCLabelBMFont* _ccbLabel = nullptr;     // bound, retained
    engine::CCLabelBMFont* _ccbNaviName = nullptr;  // bound, retained
    CCBIconTap* _ccbIconTap = nullptr;              // bound, retained
};

CCB_DECLARE_LOADER(CCBSceneTutorialIntroLoader, CCBSceneTutorialIntro, engine::CCLayerLoader);
