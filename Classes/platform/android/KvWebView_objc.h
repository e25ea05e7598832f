#pragma once
// The shell's web view (WebViewUtil), laid over the game: each call goes to an instance method
// of the object WebViewUtil's getJavaActivity hands out. Rectangles come in design points and
// go to the shell in view-port pixels. Each operation returns 1 when the shell took the call,
// 0 when its class or method is missing. Main thread only.

class KvWebView_objc {
public:
    static KvWebView_objc* getInstance();

    int showWebView(float x, float y, float width, float height);
    int loadRequest(const char* url);
    // A local file as "file:///" + path, with every "assets" in it read as "android_asset".
    int loadLocalStorage(const char* path);
    int loadHTMLString(const char* html, const char* baseFolder);  // the base folder stays here
    int removeWebView();
    int setScrollEnabled(bool enabled);

    // The pixel rectangle of a rectangle in design points: x and y first cut to whole points,
    // then each scaled by the view port over the window and truncated toward zero.
    struct PixelRect {
        int x, y, width, height;
    };
    static PixelRect toPixels(float x, float y, float width, float height);

private:
    KvWebView_objc() = default;
};
