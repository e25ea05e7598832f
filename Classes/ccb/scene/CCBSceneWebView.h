#pragma once
// Announcement text and local web pages: web view.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneWebView : public CCBSceneLayer {
public:
    CCBSceneWebView() = default;
    ~CCBSceneWebView() override = default;
    CREATE_FUNC(CCBSceneWebView);
};

CCB_DECLARE_LOADER(CCBSceneWebViewLoader, CCBSceneWebView, engine::CCLayerLoader);
