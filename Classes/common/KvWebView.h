#pragma once
// A web view over the game (announcements, FAQ, web pages), as an engine object the scenes
// hold. It keeps no state: every operation is the shell's web view (KvWebView_objc), whose
// result it returns.

#include "engine/base/CCObject.h"

class KvWebView : public engine::CCObject {
public:
    static KvWebView* create();
    bool init() { return true; }

    int showWebView(float x, float y, float width, float height);
    int loadRequest(const char* url);
    int loadLocalStorage(const char* path);
    int loadHTMLString(const char* html, const char* baseFolder);
    int removeWebView();
    int setScrollEnabled(bool enabled);
};
