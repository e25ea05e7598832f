// The transcript takes the log lines it shows, warnings and errors of any tag among them, so
// stderr does not repeat them.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/CCClock.h"
#include "engine/base/CCLog.h"
#include "engine/network/FakeHttpTransport.h"
#include "engine/network/CCHttpClient.h"
#include "shell/audio/CriAtomKit.h"
#include "shell/driver/Transcript.h"
#include "support/ScopedShell.h"
#include "support/TestHost.h"
#include "support/TestPaths.h"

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

// Starts of one cue a few frames apart are one line and a count; other cues and lines between them
// do not break the count, a pause longer than a few frames does.
TEST(TranscriptSoundTest, StartsOfOneCueFramesApartAreCountedAndTheBankProbeSaysWhatItIs)
{
    testing_support::TestHost host;
    testing_support::ScopedShell shell;
    testing_support::TempDir broken;
    std::ostringstream out;
    {
        shell::Transcript t(out);
        t.attach(std::make_unique<engine::FakeHttpTransport>());
        criAtomExAcb_LoadAcbFile(nullptr, "Published-iOS/sound/Android/download_001.acb", nullptr,
                                 "Published-iOS/sound/Android/download_001.awb", nullptr, 0);
        // The writable folder's bank before any download brought it, then one that is there and broken.
        criAtomExAcb_LoadAcbFile(nullptr, "/w/Published-iOS/sound/Android/download_000.acb", nullptr,
                                 "/w/Published-iOS/sound/Android/download_000.awb", nullptr, 0);
        broken.write("download_002.acb", "not a cue sheet");
        criAtomExAcb_LoadAcbFile(nullptr, broken.file("download_002.acb").c_str(), nullptr,
                                 broken.file("download_002.awb").c_str(), nullptr, 0);
        criAtomExAcb_LoadAcbFile(nullptr, "Published-iOS/sound/Android/download_", nullptr, nullptr, nullptr, 0);
        int id = 0;
        auto start = [&](const std::string& cue) {
            t.add("sound", "criAtomExPlayer_Start(player 1, " + cue + ", " + std::to_string(++id) + ")");
        };
        for (int frame = 0; frame < 40; ++frame) {
            start("se_burst");
            if (frame == 10) {
                start("se_tap");
                t.add("host", "tap 160 30");
            }
            t.flush();
            engine::Clock::advance(1.0 / 60);
        }
        engine::Clock::advance(0.5);
        start("se_burst");  // after a pause: a line of its own
        t.flush();
        start("se_burst");
        t.finish();
        t.detach();
    }
    engine::CCHttpClient::destroyInstance();
    const std::string text = out.str();

    EXPECT_NE(text.find("sound   bank probe: no download_001 yet\n"), std::string::npos) << text;
    EXPECT_NE(text.find("sound   downloaded bank: no download_000 downloaded yet\n"), std::string::npos) << text;
    EXPECT_NE(text.find("download_002.awb) -> failed\n"), std::string::npos) << text;
    EXPECT_NE(text.find("download_) -> failed\n"), std::string::npos) << text;
    EXPECT_NE(text.find("criAtomExPlayer_Start(player 1, se_burst, 1)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("criAtomExPlayer_Start(player 1, se_tap, 12)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("] host    tap 160 30\n"), std::string::npos) << text;
    EXPECT_NE(text.find("sound   player 1, se_burst started 39 more times within 0.650 s\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("criAtomExPlayer_Start(player 1, se_burst, 42)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("sound   player 1, se_burst started 1 more time within 0.000 s\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("se_burst, 2)"), std::string::npos) << text;
}

} // namespace
