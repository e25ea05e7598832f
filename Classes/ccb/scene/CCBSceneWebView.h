#pragma once
// Announcement text and local web pages: web view. The scene parameter is the page kind;
// shown so far are the terms of use (kind 7), left for a new agreement scene, and the gem
// shop's two purchase notices (kinds 3 and 4, local pages), left for the gem shop. Back is the
// back key or "_ccbButtonBack".

#include "ccb/scene/CCBSceneLayer.h"

class KvWebView;

// Build setting: the terms of use.
#define TERMS_OF_USE_URL "http://www.torva-game.example.com/terms.html"

class CCBSceneWebView : public CCBSceneLayer {
public:
    static constexpr int kKindFundsNotice = 3;
    static constexpr int kKindTradeNotice = 4;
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
    bool isShownKind() const;

    KvWebView* m_webView = nullptr;  // retained while shown
    bool m_leaving = false;
};

CCB_DECLARE_LOADER(CCBSceneWebViewLoader, CCBSceneWebView, engine::CCLayerLoader);
