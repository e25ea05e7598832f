#include "platform/android/KvWebView_objc.h"

#include <string>

#include "common/KvCommon.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "platform/android/JavaShell.h"

using shell::JValue;

namespace {

const char* const kWebView = "WebViewUtil";

int callWebView(const char* method, const char* signature, const shell::JArgs& args = {})
{
    shell::JObject self = JavaShell::callObject(kWebView, "getJavaActivity");
    if (!self) {
        return 0;
    }
    return shell::ShellBridge::callInstance(self, kWebView, method, signature, args).found() ? 1 : 0;
}

} // namespace

KvWebView_objc* KvWebView_objc::getInstance()
{
    static KvWebView_objc* instance = new KvWebView_objc();  // never freed
    return instance;
}

KvWebView_objc::PixelRect KvWebView_objc::toPixels(float x, float y, float width, float height)
{
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCSize view = director->getOpenGLView()->getViewPortRect().size;
    engine::CCSize window = director->getWinSize();
    float px = static_cast<float>(static_cast<int>(x));
    float py = static_cast<float>(static_cast<int>(y));
    return {static_cast<int>(px * view.width / window.width), static_cast<int>(py * view.height / window.height),
            static_cast<int>(width * view.width / window.width),
            static_cast<int>(height * view.height / window.height)};
}

int KvWebView_objc::showWebView(float x, float y, float width, float height)
{
    PixelRect r = toPixels(x, y, width, height);
    return callWebView("displayWebView", "(IIII)V",
                       {JValue::ofInt(r.x), JValue::ofInt(r.y), JValue::ofInt(r.width), JValue::ofInt(r.height)});
}

int KvWebView_objc::loadRequest(const char* url)
{
    return callWebView("updateURL", JavaShell::kTextToVoid, {JavaShell::text(url)});
}

int KvWebView_objc::loadLocalStorage(const char* path)
{
    std::string url = std::string("file:///") + (path ? path : "");
    KvCommon::strReplace(url, "assets", "android_asset");
    return loadRequest(url.c_str());
}

int KvWebView_objc::loadHTMLString(const char* html, const char*)
{
    return callWebView("loadHTMLString", JavaShell::kTextToVoid, {JavaShell::text(html)});
}

int KvWebView_objc::removeWebView()
{
    return callWebView("removeWebView", JavaShell::kVoid);
}

int KvWebView_objc::setScrollEnabled(bool enabled)
{
    return callWebView("setScrollEnabled", "(Z)V", {JValue::ofBool(enabled)});
}
