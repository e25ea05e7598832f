// The web view and the mail composer over the shell's stand-ins.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/KvWebView.h"
#include "platform/android/KvMailView.h"
#include "platform/android/KvMailViewDelegater.h"
#include "platform/android/KvWebView_objc.h"
#include "shell/ShellBridge.h"
#include "shell/WebMailViews.h"
#include "support/ScopedShell.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

namespace {

using shell::WebMailViews;

testing_support::HostOptions phoneScreen()
{
    testing_support::HostOptions o;
    o.frame = engine::CCSize(640, 960);
    return o;
}

class WebViewTest : public ::testing::Test {
protected:
    WebViewTest() : host(phoneScreen())
    {
        engine::CCEGLView::sharedOpenGLView()->setFrameSize(640, 960);
        engine::CCEGLView::sharedOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    }
    testing_support::TestHost host;
    testing_support::ScopedShell shellStandIns;
};

struct MailScene : KvMailViewDelegater {
    explicit MailScene(std::vector<std::string>& log, const char* name) : log(log), name(name) {}
    void mailViewPressedCancel() override { log.push_back(name + ": cancel"); }
    void mailViewPressedSend(std::string text) override { log.push_back(name + ": send " + text); }
    std::vector<std::string>& log;
    std::string name;
};

} // namespace

TEST_F(WebViewTest, TheRectangleGoesToTheShellInViewPortPixels)
{
    const struct {
        float x, y, width, height;
        int px, py, pw, ph;
    } cases[] = {
        {10.7f, 20.2f, 100, 50, 20, 40, 200, 100},
        {0, 0, 320, 480, 0, 0, 640, 960},
        {0.9f, 0.9f, 10.75f, 0.3f, 0, 0, 21, 0},
    };
    KvWebView* view = KvWebView::create();
    for (const auto& c : cases) {
        EXPECT_EQ(view->showWebView(c.x, c.y, c.width, c.height), 1);
        const WebMailViews::WebView& w = WebMailViews::webView();
        EXPECT_TRUE(w.shown);
        EXPECT_EQ(std::vector<int>({w.x, w.y, w.width, w.height}), std::vector<int>({c.px, c.py, c.pw, c.ph}))
            << c.x << "," << c.y;
    }
}

TEST_F(WebViewTest, PagesLoadThroughTheShellsWebView)
{
    KvWebView* view = KvWebView::create();
    view->loadLocalStorage("/data/app/x/assets/html/info.html");
    EXPECT_EQ(WebMailViews::webView().url, "file:////data/app/x/android_asset/html/info.html");
    view->loadRequest("http://example.com/faq");
    EXPECT_EQ(WebMailViews::webView().url, "http://example.com/faq");
    view->loadHTMLString("<p>hi</p>", "/base/");
    EXPECT_EQ(WebMailViews::webView().html, "<p>hi</p>");
    auto calls = shell::ShellBridge::callsTo("WebViewUtil", "loadHTMLString");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.size(), 1u);  // the base folder is not passed on
    EXPECT_TRUE(calls[0].instance);
    view->setScrollEnabled(false);
    EXPECT_FALSE(WebMailViews::webView().scrollEnabled);
    view->showWebView(0, 0, 10, 10);
    EXPECT_EQ(view->removeWebView(), 1);
    EXPECT_FALSE(WebMailViews::webView().shown);

    shell::ShellBridge::clear();
    EXPECT_EQ(view->showWebView(0, 0, 10, 10), 0);
    EXPECT_EQ(view->loadRequest("http://example.com/"), 0);
    EXPECT_EQ(view->removeWebView(), 0);
}

TEST_F(WebViewTest, TheComposersButtonsReachTheDelegaterOfItsOpening)
{
    testing_support::ScopedLogCapture log;
    std::vector<std::string> got;
    MailScene mailbox(got, "mailbox");
    MailScene sendMail(got, "send");
    KvMailView* mail = KvMailView::sharedMailView();
    mail->setDelegater(&mailbox);
    mail->open("Hello");
    EXPECT_TRUE(mail->isOpen());
    EXPECT_TRUE(WebMailViews::mail().open);
    EXPECT_EQ(WebMailViews::mail().text, "Hello");
    EXPECT_NE(WebMailViews::mail().delegater, 0);
    EXPECT_TRUE(log.contains("mailOpen for Android"));

    mail->setDelegater(&sendMail);  // registered since: the open composer still speaks to the mailbox
    WebMailViews::firePressedSend("a reply");
    EXPECT_TRUE(got.empty());  // on the main thread, at the next frame
    host.tick();
    EXPECT_EQ(got, std::vector<std::string>{"mailbox: send a reply"});
    mail->close();
    EXPECT_FALSE(mail->isOpen());

    mail->open("");
    WebMailViews::firePressedCancel();
    host.tick();
    EXPECT_EQ(got.back(), "send: cancel");
    EXPECT_TRUE(log.contains("pressedCancel"));
}

TEST_F(WebViewTest, AComposerWhoseDelegaterWentAwayReachesNoOne)
{
    std::vector<std::string> got;
    auto gone = std::make_unique<MailScene>(got, "gone");
    KvMailView::sharedMailView()->setDelegater(gone.get());
    KvMailView::sharedMailView()->open("x");
    gone.reset();
    WebMailViews::firePressedSend("late");
    WebMailViews::firePressedCancel();
    host.tick();
    EXPECT_TRUE(got.empty());

    // No delegater registered at all, or a handle the library never gave out.
    KvMailView::sharedMailView()->open("y");
    EXPECT_EQ(WebMailViews::mail().delegater, 0);
    KvMailView::pressedSend(0, "z");
    KvMailView::pressedSend(987654, "z");
    KvMailView::pressedCancel(-1);
    EXPECT_TRUE(got.empty());
}
