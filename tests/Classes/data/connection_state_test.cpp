// The connection state of a real-time session: ping, watchdogs, error codes and the
// error-dialog flag, on ticked time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HttpClientTest.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/SocketIO.h"
#include "shell/PvpSocket.h"
#include "shell/ShellBridge.h"
#include "support/FakeHttp.h"

namespace {

using shell::ShellBridge;
using testing_support::Caller;

class ConnectionStateTest : public testing_support::HttpClientTest {
protected:
    ConnectionStateTest()
    {
        shell::PvpSocket::setOnline(false);
        csm()->stopSchedule();
        csm()->reset();
        csm()->setSocketProcessStat(0);
    }
    ~ConnectionStateTest() override
    {
        csm()->stopSchedule();
        csm()->reset();
        caller->release();
    }

    static ConnectionStateManager* csm() { return ConnectionStateManager::getinstance(); }

    // A session with pinging on (10 s time-out, 10 s interval).
    void startSession()
    {
        csm()->socketStatOpen();
        const std::string params = R"({"pingintervaltime":10,"pingtimeout":10,"uri":"matchedbattlecode"})";
        csm()->setPingParameter(params.c_str(), params.size());
        ASSERT_TRUE(csm()->getPingStart());
    }
    size_t pings() { return ShellBridge::callsTo("PvpUtil", "SocketIOemit").size(); }
    // A request whose answer is held back.
    void queueRequest()
    {
        fake->hold(true);
        KvHttpClient::sharedKvHttpClient()->request("pvp/battle", nullptr, caller, Caller::done());
    }

    testing_support::ScopedFakeHttp fake;
    std::vector<std::string> log;
    Caller* caller = new Caller("scene", log);
};

} // namespace

TEST_F(ConnectionStateTest, PingParametersStartPingingOnlyWhenBothAreGiven)
{
    const struct {
        const char* message;
        bool starts;
    } cases[] = {
        {R"({"pingtimeout":0,"pingintervaltime":10})", false},
        {R"({"pingtimeout":10})", false},
        {"not json", false},
        {R"({"pingtimeout":12.9,"pingintervaltime":5})", true},
    };
    for (const auto& c : cases) {
        csm()->reset();
        csm()->setPingParameter(c.message, std::string(c.message).size());
        EXPECT_EQ(csm()->getPingStart(), c.starts) << c.message;
    }
    EXPECT_EQ(csm()->getPingTimeout(), 12);
    EXPECT_EQ(csm()->getPingIntervalTime(), 5);
    // While pinging, later values are ignored.
    const std::string again = R"({"pingtimeout":30,"pingintervaltime":30})";
    csm()->setPingParameter(again.c_str(), again.size());
    EXPECT_EQ(csm()->getPingTimeout(), 12);
}

TEST_F(ConnectionStateTest, AMissingPingAnswerTimesOutAfterTenSeconds)
{
    startSession();
    queueRequest();
    csm()->pingNode();
    EXPECT_EQ(pings(), 1u);
    EXPECT_TRUE(csm()->getcheckPingTimeOut());
    host.advance(9.9f);
    EXPECT_FALSE(csm()->pingTimeoutControl());
    host.advance(0.6f);
    EXPECT_TRUE(csm()->pingTimeoutControl());
    EXPECT_FALSE(csm()->pingTimeoutControl());
    EXPECT_FALSE(csm()->getPingStart());
    // The waiting request was cancelled: its answer reaches no one.
    fake->releaseAll();
    fake.deliver();
    EXPECT_TRUE(caller->bodies.empty());
}

TEST_F(ConnectionStateTest, AnAnsweredPingIsFollowedByTheNextAfterTheInterval)
{
    startSession();
    csm()->pingNode();
    csm()->ReceivePingNode();
    EXPECT_FALSE(csm()->getcheckPingTimeOut());
    host.advance(9.5f);
    EXPECT_EQ(pings(), 1u);
    host.advance(1.0f);
    EXPECT_EQ(pings(), 2u);
    EXPECT_TRUE(csm()->getcheckPingTimeOut());
    EXPECT_FALSE(csm()->pingTimeoutControl());

    // A stopped schedule sends nothing more.
    csm()->ReceivePingNode();
    csm()->stopSchedule();
    host.advance(11.f);
    EXPECT_EQ(pings(), 2u);

    // Outside a real-time session nothing is pinged.
    csm()->setBattleStatus(ConnectionStateManager::kBattleFinished);
    csm()->pingNode();
    EXPECT_EQ(pings(), 2u);
}

TEST_F(ConnectionStateTest, AnOtherPlayerSilentForTwoMinutesGives502)
{
    startSession();
    csm()->setOtherActionWaitStart(true);
    csm()->setOtherActionPassedTime(KvCommon::getTimeMilliSeconds());
    host.advance(119.5f);
    EXPECT_FALSE(csm()->otherActionWaitControl());
    host.advance(1.f);
    EXPECT_TRUE(csm()->otherActionWaitControl());
    EXPECT_EQ(csm()->getNodeErrCode(), 502);
    EXPECT_FALSE(csm()->getOtherActionWaitStart());
    EXPECT_FALSE(csm()->otherActionWaitControl());
}

TEST_F(ConnectionStateTest, TheErrorDialogFlagSilencesErrorsAndWatchdogs)
{
    startSession();
    csm()->setShowErrorDiaFlg(true);
    csm()->setErrorDiaWithCode(501);
    csm()->setReasonDiaWithCode(4);
    EXPECT_EQ(csm()->getNodeErrCode(), 0);
    EXPECT_EQ(csm()->getNodeErrReasonCode(), -1);
    EXPECT_EQ(csm()->getSocketConnStat(), ConnectionStateManager::kSocketOpen);

    csm()->setSocketConnStat(ConnectionStateManager::kSocketClosed);
    csm()->setNodeErrReasonCode(4);
    csm()->pingNode();
    csm()->setOtherActionWaitStart(true);
    host.advance(130.f);
    EXPECT_FALSE(csm()->pingTimeoutControl());
    EXPECT_FALSE(csm()->socketCloseWithErr());
    EXPECT_FALSE(csm()->otherActionWaitControl());
    EXPECT_FALSE(csm()->socketCloseWithReason());

    // With the dialog closed the same state is acted on.
    csm()->setShowErrorDiaFlg(false);
    EXPECT_TRUE(csm()->socketCloseWithErr());
    EXPECT_TRUE(csm()->pingTimeoutControl());
    EXPECT_TRUE(csm()->socketCloseWithReason());
}

TEST_F(ConnectionStateTest, RecordedErrorsAndReasonsCloseTheSocketState)
{
    startSession();
    EXPECT_FALSE(csm()->socketCloseWithErr());
    EXPECT_FALSE(csm()->socketCloseWithReason());  // reason -1: nothing
    csm()->setErrorDiaWithCode(501);
    EXPECT_EQ(csm()->getNodeErrCode(), 501);
    EXPECT_EQ(csm()->getSocketConnStat(), ConnectionStateManager::kSocketClosed);
    queueRequest();
    EXPECT_TRUE(csm()->socketCloseWithErr());
    EXPECT_FALSE(csm()->getPingStart());

    csm()->setReasonDiaWithCode(7);
    EXPECT_TRUE(csm()->socketCloseWithReason());
    EXPECT_EQ(KvHttpClient::sharedKvHttpClient()->getQueueSize(), 0u);  // dropped at once

    csm()->setSocketConnStat(ConnectionStateManager::kSocketRequesting);
    EXPECT_TRUE(csm()->isSocketRequesting());
    KvHttpClient::sharedKvHttpClient()->setPhpRequestStat(1);
    EXPECT_TRUE(csm()->isPhpRequesting());
    csm()->socketStatClose();
    EXPECT_EQ(csm()->getSocketConnStat(), ConnectionStateManager::kSocketClosed);
}

TEST_F(ConnectionStateTest, FinishingTheSessionClosesTheChannelAndResets)
{
    struct Scene : GameWebSocket::Delegate {
        void onOpen() override {}
        void onMessage(const GameWebSocket::Data&) override {}
        void onClose() override {}
        void onError(const GameWebSocket::ErrorCode&) override {}
    } scene;
    GameWebSocket::sharedManager()->setDelegate(&scene);
    startSession();
    csm()->setSocketProcessStat(6);
    csm()->setErrorDiaWithCode(501);
    csm()->ReceivePingNode();
    csm()->finishSocketProcess();
    EXPECT_EQ(ShellBridge::callsTo("PvpUtil", "SocketIOClose").size(), 1u);
    EXPECT_EQ(GameWebSocket::sharedManager()->getDelegate(), nullptr);
    EXPECT_EQ(csm()->getBattleStatus(), ConnectionStateManager::kBattleFinished);
    EXPECT_EQ(csm()->getNodeErrCode(), 0);
    EXPECT_EQ(csm()->getSocketProcessStat(), 6);  // the scenes' step is theirs
    EXPECT_FALSE(csm()->getPingStart());
    host.advance(11.f);
    EXPECT_EQ(ShellBridge::callsTo("PvpUtil", "SocketIOemit").size(), 0u);

    // A new session starts fresh.
    csm()->socketStatOpen();
    EXPECT_EQ(csm()->getBattleStatus(), ConnectionStateManager::kBattleRealTime);
    EXPECT_EQ(csm()->getOtherActionTimeout(), 120000.f);
}

TEST(ConnectionStateClock, ElapsedTimeCountsAcrossTheWrapOfTheMillisecondClock)
{
    testing_support::HostOptions options;
    options.wallClockMillis = 411LL * 4294967296LL - 5000;  // the 32-bit count wraps in 5 s
    testing_support::TestHost host(options);
    float before = KvCommon::getTimeMilliSeconds();
    host.advance(10.f);
    EXPECT_LT(KvCommon::getTimeMilliSeconds(), before);
    EXPECT_NEAR(ConnectionStateManager::elapsedSince(before), 10000.f, 600.f);
}
