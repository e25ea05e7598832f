#include "platform/android/BrowserLauncher.h"

#include "common/MyStoreHandler.h"
#include "engine/base/CCLog.h"
#include "platform/android/JavaShell.h"

namespace {

const char* const kWebView = "WebViewUtil";

// The lookup reports a missing method in the log before the call comes to nothing.
bool findMethod(const char* className, const char* method, const char* signature)
{
    if (shell::ShellBridge::hasMethod(className, method, signature)) {
        return true;
    }
    engine::Log::writef(engine::LogLevel::Debug, "BrowserLauncher", "Failed to find static method id of %s", method);
    return false;
}

} // namespace

void BrowserLauncher::launchUrl(const char* url)
{
    if (findMethod(kWebView, "launchUrl", JavaShell::kTextToVoid)) {
        JavaShell::callVoid(kWebView, "launchUrl", JavaShell::kTextToVoid, {JavaShell::text(url)});
    }
}

bool BrowserLauncher::URLScheme(const char* scheme, const char* text)
{
    const char* const signature = "(Ljava/lang/String;Ljava/lang/String;)Z";
    std::string encoded = MyStoreHandler::urlEncode(text);
    if (!findMethod(kWebView, "urlScheme", signature)) {
        return false;
    }
    return JavaShell::callBool(kWebView, "urlScheme", signature,
                               {JavaShell::text(scheme), shell::JValue::ofString(encoded)});
}

bool BrowserLauncher::ableToReviewPage()
{
    return false;
}
