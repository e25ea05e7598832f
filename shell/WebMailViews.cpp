#include "shell/WebMailViews.h"

#include "shell/EntryPoints.h"
#include "shell/FakeMethods.h"

namespace shell {

WebMailViews::WebView& WebMailViews::webView()
{
    static WebView* w = new WebView();
    return *w;
}

WebMailViews::Mail& WebMailViews::mail()
{
    static Mail* m = new Mail();
    return *m;
}

void WebMailViews::install()
{
    webView() = WebView();
    mail() = Mail();
    WebView& w = webView();
    Mail& m = mail();

    fake::servesActivity("WebViewUtil", "getJavaActivity");
    ShellBridge::registerInstance("WebViewUtil", "displayWebView", "(IIII)V", [&w](JObject, const JArgs& a) {
        w.shown = true;
        w.x = a[0].asInt();
        w.y = a[1].asInt();
        w.width = a[2].asInt();
        w.height = a[3].asInt();
        return JValue::none();
    });
    ShellBridge::registerInstance("WebViewUtil", "updateURL", "(Ljava/lang/String;)V", [&w](JObject, const JArgs& a) {
        w.url = a[0].asString();
        return JValue::none();
    });
    ShellBridge::registerInstance("WebViewUtil", "loadHTMLString", "(Ljava/lang/String;)V",
                                  [&w](JObject, const JArgs& a) {
                                      w.html = a[0].asString();
                                      return JValue::none();
                                  });
    ShellBridge::registerInstance("WebViewUtil", "removeWebView", "()V", [&w](JObject, const JArgs&) {
        w.shown = false;
        ++w.removals;
        return JValue::none();
    });
    ShellBridge::registerInstance("WebViewUtil", "setScrollEnabled", "(Z)V", [&w](JObject, const JArgs& a) {
        w.scrollEnabled = a[0].asBool();
        return JValue::none();
    });

    fake::servesActivity("MailView", "getJavaActivity");
    ShellBridge::registerInstance("MailView", "mailOpen", "(Ljava/lang/String;J)V", [&m](JObject, const JArgs& a) {
        m.open = true;
        m.text = a[0].asString();
        m.delegater = a[1].asLong();
        return JValue::none();
    });
}

void WebMailViews::firePressedSend(const std::string& text)
{
    mail().open = false;
    EntryPoints::post(&EntryPointTable::MyNativeListener_pressedSend, "MyNativeListener_pressedSend",
                      mail().delegater, text);
}

void WebMailViews::firePressedCancel()
{
    mail().open = false;
    EntryPoints::post(&EntryPointTable::MyNativeListener_pressedCancel, "MyNativeListener_pressedCancel",
                      mail().delegater);
}

} // namespace shell
