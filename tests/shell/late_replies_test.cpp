// The host's slow network: replies the local server marks as late wait in virtual time, and
// fail as timed out when they come past the read time-out.

#include <gtest/gtest.h>

#include <map>

#include "engine/base/CCClock.h"
#include "engine/network/FakeHttpTransport.h"
#include "shell/driver/LateReplies.h"

namespace {

using engine::FakeHttpAnswer;

class LateRepliesTest : public ::testing::Test {
protected:
    ~LateRepliesTest() override { engine::Clock::reset(); }
};

TEST_F(LateRepliesTest, MarkedRepliesWaitInVirtualTimeAndTimeOutPastTheReadLimit)
{
    engine::Clock::reset();
    auto fake = std::make_unique<engine::FakeHttpTransport>();
    fake->answer("soon", FakeHttpAnswer::respond("{\"a\":1}").header("X-Answer-After: 2000").header("X-Fault: late"));
    fake->answer("never", FakeHttpAnswer::respond("{}").header("x-answer-after:120000"));
    fake->answer("plain", FakeHttpAnswer::respond("{}").header("X-Fault: error"));
    std::vector<std::string> faults;
    shell::LateReplies late(std::move(fake), [&](const std::string& url, const std::string& kind) {
        faults.push_back(url + " " + kind);
    });
    std::map<unsigned long, engine::HttpResult> done;
    auto send = [&](unsigned long id, const std::string& path) {
        engine::HttpTransfer t;
        t.id = id;
        t.url = "http://h/" + path + "?q=1";
        t.readTimeout = 60;
        late.start(t, [&done](unsigned long got, engine::HttpResult r) { done[got] = std::move(r); });
    };
    send(1, "soon");
    send(2, "never");
    send(3, "plain");
    ASSERT_EQ(done.count(3), 1u) << "an unmarked reply passes at once";
    EXPECT_EQ(shell::LateReplies::held(), 2u);
    EXPECT_EQ(faults, (std::vector<std::string>{"http://h/soon late", "http://h/plain error"}));

    const struct {
        double advance;
        size_t done;
    } steps[] = {{1.9, 1}, {0.2, 2}, {57.8, 2}, {0.2, 3}};
    for (const auto& s : steps) {
        engine::Clock::advance(s.advance);
        late.poll();
        EXPECT_EQ(done.size(), s.done) << "at " << engine::Clock::now();
    }
    EXPECT_TRUE(done[1].transferred);
    EXPECT_EQ(std::string(done[1].body.begin(), done[1].body.end()), "{\"a\":1}");
    EXPECT_FALSE(done[2].transferred);
    EXPECT_EQ(done[2].error, "no data received for 60 s");
    EXPECT_EQ(shell::LateReplies::held(), 0u);
}

TEST_F(LateRepliesTest, HeaderValuesAreFoundInAnyCase)
{
    const std::string raw = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Answer-After:  1500 \r\n\r\n";
    const std::vector<char> header(raw.begin(), raw.end());
    EXPECT_EQ(shell::LateReplies::headerValue(header, "x-answer-after"), "1500");
    EXPECT_EQ(shell::LateReplies::headerValue(header, "Content-Length"), "2");
    EXPECT_EQ(shell::LateReplies::headerValue(header, "X-Fault"), "");
}

} // namespace
