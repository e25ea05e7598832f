// The real-time channel against the local game server's socket.io peer (server/pvp/channel.js)
// on loopback, which checks every message's "hashcode". Skipped only when node is absent.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Classes/common/CommonTest.h"
#include "support/LocalGameServer.h"
#include "support/TestPaths.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/JsonUtil.h"
#include "data/PvpInfo.h"
#include "data/SocketIO.h"

namespace {

using testing_support::LocalGameServer;

const char* const kUuid = "00000000-0000-4000-8000-0000000000aa";
const char* const kUserId = "10001";

// A real-time PvP scene as far as the channel is concerned: keeps the uris it received,
// answers pings, and records a channel failure as the scenes do (501).
struct PvpScene : GameWebSocket::Delegate {
    std::vector<std::string> uris;
    bool open = false;
    void onOpen() override { open = true; }
    void onMessage(const GameWebSocket::Data& d) override
    {
        std::string uri = GameWebSocket::sharedManager()->getURI(d.bytes, d.len);
        uris.push_back(uri);
        if (uri == "getpingstat") {
            ConnectionStateManager::getinstance()->ReceivePingNode();
        }
    }
    void onClose() override { failed(); }
    void onError(const GameWebSocket::ErrorCode&) override { failed(); }
    void failed()
    {
        open = false;
        ConnectionStateManager::getinstance()->setErrorDiaWithCode(ConnectionStateManager::kErrorConnection);
    }
    bool received(const std::string& uri) const
    {
        for (const std::string& u : uris) {
            if (u == uri) {
                return true;
            }
        }
        return false;
    }
};

class SocketChannelEndToEndTest : public testing_support::CommonTest {
protected:
    void SetUp() override
    {
        if (!LocalGameServer::nodeAvailable()) {
            GTEST_SKIP() << "node is not installed";
        }
        SocketIO::registerEntryPoints();
        KvCommon::m_userKeyData = {kUserId, kUuid};
        ASSERT_TRUE(server.startScript("pvp/channel.js", {"--identity", std::string(kUuid) + ":" + kUserId}));
        GameWebSocket::setPort(std::to_string(server.port()));
        ws()->setDelegate(&scene);
        csm()->reset();
    }
    void TearDown() override
    {
        csm()->stopSchedule();
        csm()->reset();
        ws()->setDelegate(nullptr);
        GameWebSocket::setPort("");
        KvCommon::m_userKeyData = {};
    }

    static GameWebSocket* ws() { return GameWebSocket::sharedManager(); }
    static ConnectionStateManager* csm() { return ConnectionStateManager::getinstance(); }

    // Runs frames until the condition holds (bounded by real time).
    bool until(const std::function<bool()>& condition)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            host.tick();
        }
        return true;
    }
    picojson::value serverLog()
    {
        std::string line = server.command(R"({"cmd":"log"})");
        picojson::value v;
        EXPECT_EQ(line.rfind("log ", 0), 0u) << line;
        EXPECT_TRUE(JsonUtil::parse(line.substr(4), v)) << line;
        return v;
    }

    LocalGameServer server;
    PvpScene scene;
};

} // namespace

TEST_F(SocketChannelEndToEndTest, SignedMessagesAreAcceptedServerMessagesRoutedAndAStopReported501)
{
    ws()->connectOpen("127.0.0.1");
    ASSERT_TRUE(until([&] { return scene.open; }));
    csm()->socketStatOpen();

    // The ping is signed; the server accepts it and answers "getpingstat".
    const std::string params = R"({"pingintervaltime":10,"pingtimeout":10})";
    csm()->setPingParameter(params.c_str(), params.size());
    csm()->pingNode();
    ASSERT_TRUE(until([&] { return scene.received("getpingstat"); }));
    EXPECT_FALSE(csm()->getcheckPingTimeOut());
    csm()->stopSchedule();  // no further pings in this test

    // A message with a wrong signature is refused and not answered.
    ASSERT_TRUE(ws()->connectSend(R"({"hashcode":"0123","uri":"pingstat"})"));
    ASSERT_TRUE(until([&] { return serverLog().get("messages").get<picojson::array>().size() == 2; }));
    const picojson::array messages = serverLog().get("messages").get<picojson::array>();
    EXPECT_EQ(JsonUtil::serialize(messages[0]), R"({"accepted":true,"uri":"pingstat"})");
    EXPECT_EQ(JsonUtil::serialize(messages[1]), R"({"accepted":false,"uri":"pingstat"})");

    // Messages the server sends are routed by their uri.
    PvpInfo::setMasterUser(false);
    EXPECT_EQ(server.command(R"({"cmd":"send","message":{"uri":"rivaldeckselected","areaid":"31","seed":777}})"),
              "ok send");
    EXPECT_EQ(server.command(R"({"cmd":"send","message":{"uri":"error","resultcode":3}})"), "ok send");
    ASSERT_TRUE(until([&] { return scene.received("error"); }));
    EXPECT_EQ(PvpInfo::areaId, "31");
    EXPECT_EQ(PvpInfo::seed, 777);
    EXPECT_TRUE(ws()->isPvpDataObj("rivaldeckselected"));
    EXPECT_TRUE(ws()->getInvalidConnect());
    EXPECT_EQ(ws()->getResultCode(), 3);
    EXPECT_EQ(scene.uris.size(), 3u);  // the extra ping answer never came

    // The server stops: the channel ends and the session reports 501.
    EXPECT_FALSE(csm()->socketCloseWithErr());
    server.stop();
    ASSERT_TRUE(until([&] { return csm()->socketCloseWithErr(); }));
    EXPECT_EQ(csm()->getNodeErrCode(), 501);
    EXPECT_FALSE(ws()->getOpen());
    EXPECT_TRUE(ws()->getDisableConnect());
    EXPECT_FALSE(ws()->connectSend(R"({"uri":"pingstat"})"));
}

// A peer given the game server's devices file accepts a client's signed messages only once the
// game server has bound that client's device to its user id, reading the file again as it changes.
TEST_F(SocketChannelEndToEndTest, WithTheDevicesFileOnlyABoundDevicesMessagesAreAccepted)
{
    testing_support::TempDir folder;
    const std::string devices = folder.file("devices.json");
    server.stop();
    ASSERT_TRUE(server.startScript("pvp/channel.js", {"--devices", devices}));
    GameWebSocket::setPort(std::to_string(server.port()));
    ws()->connectOpen("127.0.0.1");
    ASSERT_TRUE(until([&] { return scene.open; }));
    const struct {
        const char* bound;  // the file's text, or null: no file
        bool accepted;
    } cases[] = {
        {nullptr, false},
        {R"({"10001":"00000000-0000-4000-8000-0000000000bb"})", false},
        {R"({"20002":"00000000-0000-4000-8000-0000000000aa"})", false},
        {R"({"20002":"x","10001":"00000000-0000-4000-8000-0000000000aa"})", true},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        if (c.bound) {
            folder.write("devices.json", c.bound);
        }
        picojson::object ping{{"uri", picojson::value(std::string("pingstat"))}};
        ASSERT_TRUE(ws()->connectSendWithObj(ping, "pingstat"));
        ++sent;
        ASSERT_TRUE(until([&] { return serverLog().get("messages").get<picojson::array>().size() == sent; }));
        const picojson::array messages = serverLog().get("messages").get<picojson::array>();
        EXPECT_EQ(JsonUtil::serialize(messages.back()), std::string(R"({"accepted":)") +
                                                            (c.accepted ? "true" : "false") + R"(,"uri":"pingstat"})")
            << (c.bound ? c.bound : "no file");
    }
    ASSERT_TRUE(until([&] { return scene.received("getpingstat"); }));
}

TEST_F(SocketChannelEndToEndTest, ThePeerOutlivesUrisNamedAfterBuiltInMembersAndDeepMessages)
{
    ws()->connectOpen("127.0.0.1");
    ASSERT_TRUE(until([&] { return scene.open; }));
    for (const char* uri : {"constructor", "toString", "__proto__"}) {
        picojson::object message{{"uri", picojson::value(std::string(uri))}};
        ASSERT_TRUE(ws()->connectSendWithObj(message, uri)) << uri;
    }
    std::string deep = R"({"hashcode":"0123","uri":"pingstat","x":)" + std::string(20000, '[') +
                       std::string(20000, ']') + "}";
    ASSERT_TRUE(ws()->connectSend(deep.c_str()));
    ASSERT_TRUE(until([&] { return serverLog().get("messages").get<picojson::array>().size() == 4; }));
    const picojson::array messages = serverLog().get("messages").get<picojson::array>();
    EXPECT_EQ(JsonUtil::serialize(messages[0]), R"({"accepted":true,"uri":"constructor"})");
    EXPECT_EQ(JsonUtil::serialize(messages[3]), R"({"accepted":false,"uri":"pingstat"})");

    // Still answering.
    picojson::object ping{{"uri", picojson::value(std::string("pingstat"))}};
    ASSERT_TRUE(ws()->connectSendWithObj(ping, "pingstat"));
    ASSERT_TRUE(until([&] { return scene.received("getpingstat"); }));
}
