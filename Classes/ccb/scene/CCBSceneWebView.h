#pragma once
// Announcement text and local web pages: web view. The scene parameter is the page kind;
// only the terms of use (kind 7) are shown so far: a web view over the scene, left by the
// back key or "_ccbButtonBack" for a new agreement scene.

#include "ccb/scene/CCBSceneLayer.h"

class KvWebView;

// Build setting: the terms of use.
#define TERMS_OF_USE_URL "http://www.torva-game.example.com/terms.html"

class CCBSceneWebView : public CCBSceneLayer {
public:
    static constexpr int kKindTerms = 7;

    CCBSceneWebView() = default;
    ~CCBSceneWebView() override;
    CREATE_FUNC(CCBSceneWebView);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void pressedBack(engine::CCObject* sender, engine::CCControlEvent event);

    // The page kind the scene was opened with; 0 without an integer parameter.
    int getKind() const;

private:
    KvWebView* m_webView = nullptr;  // retained while shown
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneWebViewLoader, CCBSceneWebView, engine::CCLayerLoader);
