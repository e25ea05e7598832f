#pragma once
// One of the app's built-in HTML pages in the platform's web view, chosen by the page kind
// (the scene parameter, an integer; see g_webViewFile). Back pops a pushed page, and
// otherwise fades to the kind's back scene or, for kinds 5 and 6, pops to the root scene.

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsCaption;
class KvWebView;

// The page file of each kind.
extern const char* const g_webViewFile[8];

class CCBSceneWebView : public CCBSceneLayer {
public:
    static constexpr int kKindFundsNotice = 3;
    static constexpr int kKindTradeNotice = 4;
    static constexpr int kKindTerms = 7;
    static constexpr int kKindCount = 8;

    CCBSceneWebView() = default;
    ~CCBSceneWebView() override;
    CREATE_FUNC(CCBSceneWebView);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void pressedBack(engine::CCObject* sender);
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);

    // The page kind the scene was opened with; 0 without an integer parameter.
    int getKind() const;

private:
    void removeWebView();

    KvWebView* m_webView = nullptr;               // retained while shown
    BoundMembers boundMembers();

    CCBScenePartsCaption* _ccbCaption = nullptr;  // bound, retained
};

CCB_DECLARE_LOADER(CCBSceneWebViewLoader, CCBSceneWebView, engine::CCLayerLoader);
