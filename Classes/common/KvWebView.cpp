#include "common/KvWebView.h"

#include "platform/android/KvWebView_objc.h"

KvWebView* KvWebView::create()
{
    auto* view = new KvWebView();
    view->init();
    view->autorelease();
    return view;
}

int KvWebView::showWebView(float x, float y, float width, float height)
{
    return KvWebView_objc::getInstance()->showWebView(x, y, width, height);
}

int KvWebView::loadRequest(const char* url) { return KvWebView_objc::getInstance()->loadRequest(url); }
int KvWebView::loadLocalStorage(const char* path) { return KvWebView_objc::getInstance()->loadLocalStorage(path); }

int KvWebView::loadHTMLString(const char* html, const char* baseFolder)
{
    return KvWebView_objc::getInstance()->loadHTMLString(html, baseFolder);
}

int KvWebView::removeWebView() { return KvWebView_objc::getInstance()->removeWebView(); }
int KvWebView::setScrollEnabled(bool enabled) { return KvWebView_objc::getInstance()->setScrollEnabled(enabled); }
