#pragma once
// Stand-in for the shell's web view (WebViewUtil's instance methods) and mail composer
// (MailView), reached through their classes' getJavaActivity. The composer's buttons are
// fired by tests or the host and reach the library on the main thread.

#include <cstdint>
#include <string>

namespace shell {

class WebMailViews {
public:
    struct WebView {
        bool shown = false;
        int x = 0, y = 0, width = 0, height = 0;  // pixels, as displayWebView got them
        std::string url;                          // last updateURL
        std::string html;                         // last loadHTMLString
        bool scrollEnabled = true;
        int removals = 0;
    };
    struct Mail {
        bool open = false;
        std::string text;       // the composer's initial text
        int64_t delegater = 0;  // the address given with it
    };

    static void install();  // registers the classes, resets the state
    static WebView& webView();
    static Mail& mail();

    // The composer's buttons, to the delegater given when it was opened.
    static void firePressedSend(const std::string& text);
    static void firePressedCancel();
};

} // namespace shell
