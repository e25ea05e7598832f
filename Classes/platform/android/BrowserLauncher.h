#pragma once
// Opens pages outside the game: a URL in the browser, or another app by its URL scheme.

class BrowserLauncher {
public:
    static void launchUrl(const char* url);
    // Opens scheme + the URL-encoded text; false when the shell could not (callers then fall
    // back to the store page or a browser URL).
    static bool URLScheme(const char* scheme, const char* text);
    static bool ableToReviewPage();  // false on this platform
};
