// The transcript takes the log lines it shows, warnings and errors of any tag among them, so
// stderr does not repeat them.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/CCLog.h"
#include "engine/network/FakeHttpTransport.h"
#include "engine/network/CCHttpClient.h"
#include "shell/driver/Transcript.h"
#include "support/ScopedShell.h"
#include "support/TestHost.h"

namespace {

using engine::Log;
using engine::LogLevel;

TEST(TranscriptLogTest, ShownLinesAndFaultsComeOnceAtTheirTimeAndOthersStayOnStderr)
{
    testing_support::TestHost host;
    testing_support::ScopedShell shell;
    std::ostringstream out;
    testing::internal::CaptureStderr();
    {
        shell::Transcript t(out);
        t.attach(std::make_unique<engine::FakeHttpTransport>());
        Log::write(LogLevel::Info, "dialog", "opened Title");
        Log::write(LogLevel::Warn, "ccb", "no timeline named \"SceneIn\"");
        Log::write(LogLevel::Error, "ccb", "cannot read scene file a.ccbi: no such file");
        Log::write(LogLevel::Info, "net", "a line the transcript does not show");
        t.finish();
        t.detach();
    }
    Log::write(LogLevel::Warn, "ccb", "after the transcript");
    const std::string err = testing::internal::GetCapturedStderr();
    engine::CCHttpClient::destroyInstance();
    const std::string text = out.str();

    EXPECT_NE(text.find("] dialog  opened Title\n"), std::string::npos) << text;
    EXPECT_NE(text.find("] warn    ccb: no timeline named \"SceneIn\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("] error   ccb: cannot read scene file a.ccbi: no such file\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("does not show"), std::string::npos) << text;
    EXPECT_EQ(err.find("opened Title"), std::string::npos) << err;
    EXPECT_EQ(err.find("SceneIn"), std::string::npos) << err;
    EXPECT_EQ(err.find("a.ccbi"), std::string::npos) << err;
    EXPECT_NE(err.find("I/net: a line the transcript does not show"), std::string::npos) << err;
    EXPECT_NE(err.find("W/ccb: after the transcript"), std::string::npos) << err;
}

} // namespace
