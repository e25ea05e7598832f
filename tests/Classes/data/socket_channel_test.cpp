// The real-time socket channel over the shell's socket.io stand-in (offline): the shell calls,
// the hand-over of socket events to the main thread, the routing by "uri" and the signature.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/common/CommonTest.h"
#include "common/Crypt.h"
#include "common/KvSettings.h"
#include "data/GameWebSocket.h"
#include "data/JsonUtil.h"
#include "data/PvpInfo.h"
#include "data/SocketIO.h"
#include "shell/PvpSocket.h"
#include "shell/ShellBridge.h"

namespace {

using shell::PvpSocket;
using shell::ShellBridge;

// A PvP scene: what reached it, and on which thread.
struct Receiver : GameWebSocket::Delegate {
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    void note(const std::string& e)
    {
        events.push_back(e);
        threads.push_back(std::this_thread::get_id());
    }
    void onOpen() override { note("open"); }
    void onMessage(const GameWebSocket::Data& d) override { note("message " + std::string(d.bytes, d.len)); }
    void onClose() override { note("close"); }
    void onError(const GameWebSocket::ErrorCode& e) override { note("error " + std::to_string(e)); }
};

std::string sha1(const std::string& text)
{
    char out[41];
    Crypt().getSHA1(text.c_str(), out);
    return out;
}

class SocketChannelTest : public testing_support::CommonTest {
protected:
    SocketChannelTest()
    {
        SocketIO::registerEntryPoints();
        PvpSocket::setOnline(false);
        ws()->setDelegate(&receiver);
        ws()->setIsInitialConnectCheck(false);
        PvpInfo::setMasterUser(false);
        PvpInfo::areaId = "";
        PvpInfo::seed = 0;
        ws()->erasePvpData("receivedmatchinglist");
        ws()->erasePvpData("rivaldeckselected");
        ws()->setIsUpdatedMatchingList(false);
    }
    ~SocketChannelTest() override
    {
        ws()->setDelegate(nullptr);
        GameWebSocket::setPort("");
    }

    static GameWebSocket* ws() { return GameWebSocket::sharedManager(); }

    // Opens the channel and lets the open event through.
    void open()
    {
        ws()->connectOpen("127.0.0.1");
        PvpSocket::injectOpen();
        settle();
        receiver.events.clear();
    }
    // Socket-thread events handed to the main thread and run by the next tick.
    void settle()
    {
        PvpSocket::flush();
        host.tick();
    }
    void receive(const std::string& text)
    {
        PvpSocket::injectMessage(text);
        settle();
    }
    std::vector<std::string> emitted()
    {
        std::vector<std::string> out;
        for (const auto& call : ShellBridge::callsTo("PvpUtil", "SocketIOemit")) {
            out.push_back(call.args[0].asString() + " " + call.args[1].asString());
        }
        return out;
    }

    Receiver receiver;
};

} // namespace

TEST_F(SocketChannelTest, ConnectingAsksTheShellForTheHostOnTheFixedPort)
{
    ws()->setConnectError(true);
    ws()->setIsBattleReady(true);
    ws()->connectOpen("pvp.example.com");
    auto calls = ShellBridge::callsTo("PvpUtil", "SocketIOConnect");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0].asString(), "pvp.example.com");
    EXPECT_EQ(calls[0].args[1].asString(), "13560");
    EXPECT_EQ(ws()->getHost(), "pvp.example.com");
    EXPECT_FALSE(ws()->getConnectError());
    EXPECT_FALSE(ws()->getIsBattleReady());
    EXPECT_EQ(SocketIO::sharedManager()->getDelegate(), ws());

    ws()->connectClose();
    EXPECT_EQ(ShellBridge::callsTo("PvpUtil", "SocketIOClose").size(), 1u);

    // Send and emit report what the shell did.
    EXPECT_TRUE(SocketIO::sharedManager()->send("{}"));
    PvpSocket::setSendResult(false);
    EXPECT_FALSE(ws()->connectSend("{}"));
    ShellBridge::clear();
    EXPECT_FALSE(SocketIO::sharedManager()->send("{}"));
    EXPECT_FALSE(SocketIO::sharedManager()->emit("message", "{}"));
}

// The port comes from the setting "channelPort" when no test set one, else the built-in port.
TEST_F(SocketChannelTest, ThePortIsTheSetOneElseTheSettingElseTheBuiltInOne)
{
    const struct {
        const char* setPort;
        int64_t setting;  // 0: none
        const char* used;
    } cases[] = {{"", 0, "13560"}, {"", 42101, "42101"}, {"42102", 42101, "42102"}};
    for (const auto& c : cases) {
        if (c.setting) {
            KvSettings::set(KvSetting::ChannelPort, c.setting);
        }
        GameWebSocket::setPort(c.setPort);
        ShellBridge::clear();
        ws()->connectOpen("127.0.0.1");
        auto calls = ShellBridge::callsTo("PvpUtil", "SocketIOConnect");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args[1].asString(), c.used) << c.setPort << " " << c.setting;
        ws()->connectClose();
    }
}

TEST_F(SocketChannelTest, SocketEventsReachTheDelegateOnTheMainThreadInOrder)
{
    ws()->connectOpen("127.0.0.1");
    PvpSocket::injectOpen();
    PvpSocket::injectMessage(R"({"uri":"battle","round":1})");
    PvpSocket::injectEventMessage("notice", "text");
    PvpSocket::flush();
    EXPECT_TRUE(receiver.events.empty());  // queued for the next frame
    host.tick();
    EXPECT_EQ(receiver.events, (std::vector<std::string>{"open", R"(message {"uri":"battle","round":1})",
                                                         "message text"}));
    for (std::thread::id id : receiver.threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
}

TEST_F(SocketChannelTest, IncomingMessagesAreRoutedByUri)
{
    open();
    const struct {
        const char* message;
        bool connectError, invalidConnect, battleResultOk, battleReady;
        int resultCode;
    } cases[] = {
        {R"({"round":3})", false, false, false, false, 0},
        {"not json", false, false, false, false, 0},
        {R"({"uri":"battle","resultcode":2})", false, false, false, false, 0},
        {R"({"uri":"error","resultcode":4})", true, false, false, false, 4},
        {R"({"uri":"error","resultcode":2})", true, true, false, false, 2},
        {R"({"uri":"error","resultcode":3})", true, true, false, false, 3},
        {R"({"uri":"error","resultcode":5})", true, true, false, false, 5},
        {R"({"uri":"error"})", true, false, false, false, 0},
        {R"({"uri":"battleResult","resultcode":0})", false, false, false, false, 0},
        {R"({"uri":"battleResult","resultcode":1})", false, false, true, false, 0},
        {R"({"uri":"battleready","waittime":45})", false, false, false, true, 0},
    };
    for (const auto& c : cases) {
        open();
        receive(c.message);
        EXPECT_EQ(receiver.events, std::vector<std::string>{std::string("message ") + c.message}) << c.message;
        EXPECT_EQ(ws()->getConnectError(), c.connectError) << c.message;
        EXPECT_EQ(ws()->getInvalidConnect(), c.invalidConnect) << c.message;
        EXPECT_EQ(ws()->getIsBattleResultServerOk(), c.battleResultOk) << c.message;
        EXPECT_EQ(ws()->getIsBattleReady(), c.battleReady) << c.message;
        EXPECT_EQ(ws()->getResultCode(), c.resultCode) << c.message;
    }
    EXPECT_EQ(PvpInfo::pvpOprationTime, 45);
}

TEST_F(SocketChannelTest, PvpStateMessagesChangeTheSharedPvpState)
{
    open();
    receive(R"({"uri":"battlerequestaccepted","battleTag":"tag-9","isMaster":1})");
    EXPECT_EQ(PvpInfo::battleId, "tag-9");
    EXPECT_TRUE(PvpInfo::isMasterUser());

    // The master keeps its own area and seed; the message is stored all the same.
    receive(R"({"uri":"rivaldeckselected","areaid":"77","seed":1234})");
    EXPECT_TRUE(ws()->isPvpDataObj("rivaldeckselected"));
    EXPECT_EQ(PvpInfo::areaId, "");
    EXPECT_EQ(PvpInfo::seed, 0);

    receive(R"({"uri":"battlerequestaccepted","isMaster":0})");
    EXPECT_EQ(PvpInfo::battleId, "tag-9");  // absent: unchanged
    EXPECT_FALSE(PvpInfo::isMasterUser());
    receive(R"({"uri":"rivaldeckselected","areaid":"77","seed":1234})");
    EXPECT_EQ(PvpInfo::areaId, "77");
    EXPECT_EQ(PvpInfo::seed, 1234);
    ws()->erasePvpData("rivaldeckselected");
    EXPECT_FALSE(ws()->isPvpDataObj("rivaldeckselected"));

    // The matching list is kept and reaches the delegate twice: once from the routing.
    receiver.events.clear();
    const std::string list = R"({"list":[1,2],"uri":"receivedmatchinglist"})";
    receive(list);
    EXPECT_EQ(receiver.events, (std::vector<std::string>{"message " + list, "message " + list}));
    EXPECT_TRUE(ws()->getIsUpdatedMatchingList());
    ASSERT_NE(ws()->getPvpData("receivedmatchinglist"), nullptr);
    EXPECT_EQ(JsonUtil::serialize(*ws()->getPvpData("receivedmatchinglist")), list);
}

TEST_F(SocketChannelTest, CloseAndErrorEndAnOpenConnection)
{
    // Before the open nothing is delivered.
    ws()->connectOpen("127.0.0.1");
    PvpSocket::injectMessage(R"({"uri":"error","resultcode":4})");
    PvpSocket::injectClose();
    PvpSocket::injectError();
    settle();
    EXPECT_TRUE(receiver.events.empty());
    EXPECT_FALSE(ws()->getConnectError());

    open();
    PvpSocket::injectClose();
    PvpSocket::injectClose();
    settle();
    EXPECT_EQ(receiver.events, std::vector<std::string>{"close"});
    EXPECT_FALSE(ws()->getOpen());
    EXPECT_TRUE(ws()->getDisableConnect());

    open();
    PvpSocket::injectError();
    settle();
    EXPECT_EQ(receiver.events, std::vector<std::string>{"error 3"});
    EXPECT_FALSE(ws()->getOpen());

    // A scene checking its first connection hears of the failure even before the open, and
    // twice after it.
    ws()->setIsInitialConnectCheck(true);
    ws()->connectOpen("127.0.0.1");
    PvpSocket::injectError();
    settle();
    EXPECT_EQ(receiver.events, (std::vector<std::string>{"error 3", "error 3"}));
    open();
    PvpSocket::injectError();
    settle();
    EXPECT_EQ(receiver.events, (std::vector<std::string>{"error 3", "error 3"}));
}

// A channel this side closes reads closed at once, not when the shell reports the close.
TEST_F(SocketChannelTest, AChannelClosedHereIsClosedAtOnce)
{
    for (void (GameWebSocket::*close)() : {&GameWebSocket::connectClose, &GameWebSocket::close}) {
        open();
        (ws()->*close)();
        EXPECT_FALSE(ws()->getOpen());
        PvpSocket::injectMessage(R"({"uri":"getpingstat"})");
        PvpSocket::injectClose();
        settle();
        EXPECT_TRUE(receiver.events.empty()) << "nothing more reaches the receiver";
    }
}

TEST_F(SocketChannelTest, SignedMessagesCarryTheHashcodeDigest)
{
    const std::string uuid = "00000000-0000-4000-8000-0000000000aa";
    const std::string unsignedPing = R"({"hashcode":"","uri":"pingstat"})";
    for (const std::string& userId : {std::string(), std::string("10001")}) {
        KvCommon::m_userKeyData = {userId, uuid};
        ShellBridge::clearCalls();
        picojson::object ping;
        ping["uri"] = picojson::value("pingstat");
        ASSERT_TRUE(ws()->connectSendWithObj(ping, "pingstat"));
        std::string digest = sha1(uuid + "+pingstat?" + unsignedPing + (userId.empty() ? "" : "&" + userId));
        EXPECT_EQ(emitted(), std::vector<std::string>{R"(message {"hashcode":")" + digest + R"(","uri":"pingstat"})"})
            << userId;
    }

    // The uri word signs, whatever "uri" the object holds; "/" is escaped as the writer does.
    picojson::object other;
    other["uri"] = picojson::value("battle");
    other["path"] = picojson::value("a/b");
    const std::string digest = ws()->generateSha1Hash("deckselected", other);
    EXPECT_EQ(digest, sha1(uuid + "+deckselected?" + R"({"hashcode":"","path":"a\/b","uri":"battle"})" + "&10001"));
    EXPECT_EQ(JsonUtil::serialize(other["hashcode"]), "\"\"");

    // The deck message holds only its signature.
    ShellBridge::clearCalls();
    ws()->sendMyDeckInfo(2);
    EXPECT_EQ(emitted(), std::vector<std::string>{R"(message {"hashcode":")" +
                                                  sha1(uuid + "+deckselected?" + R"({"hashcode":""})" + "&10001") +
                                                  R"("})"});
}

TEST_F(SocketChannelTest, ADelegateThatGoesAwayIsNoLongerCalled)
{
    auto scene = std::make_unique<Receiver>();
    ws()->setDelegate(scene.get());
    scene.reset();
    EXPECT_EQ(ws()->getDelegate(), nullptr);
    ws()->connectOpen("127.0.0.1");
    PvpSocket::injectOpen();
    PvpSocket::injectMessage(R"({"uri":"battle"})");
    settle();
    EXPECT_TRUE(ws()->getOpen());

    for (const auto& c : {std::make_pair(R"({"uri":"battle"})", "battle"), std::make_pair(R"({"uri":7})", ""),
                          std::make_pair("[1]", ""), std::make_pair("{", "")}) {
        EXPECT_EQ(ws()->getURI(c.first, std::string(c.first).size()), c.second) << c.first;
    }
    picojson::object out;
    EXPECT_EQ(ws()->getObject(out, "[1]", 3), 0);
    EXPECT_EQ(ws()->getObject(out, "{\"a\":1}", 7), 1);
}
