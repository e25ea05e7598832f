// The socket.io bridge against Node's socket.io server (server/pvp/channel.js) on loopback.
// Skipped only when node is not installed.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "shell/EntryPoints.h"
#include "shell/PvpSocket.h"
#include "shell/ShellBridge.h"
#include "shell/socketio/SocketIoClient.h"
#include "shell/socketio/SocketIoPacket.h"
#include "support/HostileJson.h"
#include "support/ScopedShell.h"
#include "support/TestPaths.h"

using namespace shell;

namespace {

bool haveNode() { return std::system("command -v node >/dev/null 2>&1") == 0; }

// Installs the pinned npm packages once; parallel test processes wait on the lock.
bool ensureServerPackages()
{
    std::string server = testing_support::sourceDir() + "/server";
    std::string cmd = "cd '" + server + "' && flock .npm-install.lock sh -c "
                      "'[ -d node_modules/socket.io ] || npm ci --no-audit --no-fund --loglevel=error' >&2";
    return std::system(cmd.c_str()) == 0;
}

// The channel peer as a child process, listening on a free loopback port; without a
// replies file it plays a rival from its default table.
class ChannelPeer {
public:
    explicit ChannelPeer(const std::string& repliesFile = "")
    {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        std::string script = testing_support::sourceDir() + "/server/pvp/channel.js";
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            if (repliesFile.empty()) {
                execlp("node", "node", script.c_str(), static_cast<char*>(nullptr));
            } else {
                execlp("node", "node", script.c_str(), "--replies", repliesFile.c_str(), static_cast<char*>(nullptr));
            }
            _exit(127);
        }
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        char line[64] = {0};
        if (in && std::fgets(line, sizeof line, in)) {
            std::sscanf(line, "listening %d", &m_port);
        }
        if (in) {
            std::fclose(in);
        }
    }
    ~ChannelPeer() { stop(); }

    int port() const { return m_port; }
    // The peer stops answering anything (its socket stays open).
    void freeze() { kill(m_pid, SIGSTOP); }
    void stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGCONT);
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

// A loopback port nothing listens on.
int refusedPort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// What the socket entry points received, on which thread.
class Events {
public:
    void add(const std::string& e)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(e);
        m_threads.push_back(std::this_thread::get_id());
        m_changed.notify_all();
    }
    // Waits (bounded) until `n` events arrived.
    std::vector<std::string> waitFor(size_t n, std::chrono::milliseconds limit = std::chrono::seconds(15))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, limit, [&] { return m_events.size() >= n; });
        return m_events;
    }
    std::vector<std::thread::id> threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
    std::vector<std::thread::id> m_threads;
};

struct SocketIoTest : ::testing::Test {
    testing_support::TempDir dir;
    testing_support::ScopedShell shellStandIns;
    Events events;

    void SetUp() override
    {
        if (!haveNode()) {
            GTEST_SKIP() << "node is not installed";
        }
        ASSERT_TRUE(ensureServerPackages());
        using T = EntryPointTable;
        EntryPoints::set(&T::PvpUtil_SocketIOonOpen, [this] { events.add("open"); });
        EntryPoints::set(&T::PvpUtil_SocketIOonMessage, [this](const std::string& t) { events.add("message " + t); });
        EntryPoints::set(&T::PvpUtil_SocketIOonEventMessage,
                         [this](const std::string& e, const std::string& t) { events.add("event " + e + " " + t); });
        EntryPoints::set(&T::PvpUtil_SocketIOonClose, [this] { events.add("close"); });
        EntryPoints::set(&T::PvpUtil_SocketIOonError, [this] { events.add("error"); });
    }
    void TearDown() override
    {
        PvpSocket::shutdown();
        EntryPoints::clear();
    }

    void connect(int port)
    {
        ShellBridge::callStatic("PvpUtil", "SocketIOConnect", "(Ljava/lang/String;Ljava/lang/String;)V",
                                {JValue::ofString("127.0.0.1"), JValue::ofString(std::to_string(port))});
    }
    bool emit(const std::string& text)
    {
        return ShellBridge::callStatic("PvpUtil", "SocketIOemit", "(Ljava/lang/String;Ljava/lang/String;)Z",
                                       {JValue::ofString("message"), JValue::ofString(text)})
            .asBool();
    }
};

} // namespace

TEST_F(SocketIoTest, ExchangesMessagesWithARealServerAndReportsItsStop)
{
    dir.write("replies.json", R"({"pingstat": [{"uri": "getpingstat", "resultcode": 1}],
                                  "hello": [{"$event": "notice", "$data": "plain text"}]})");
    ChannelPeer peer(dir.file("replies.json"));
    ASSERT_GT(peer.port(), 0);

    EXPECT_FALSE(emit("{\"uri\":\"pingstat\"}"));  // not connected yet
    connect(peer.port());
    ASSERT_EQ(events.waitFor(1), std::vector<std::string>{"open"});
    EXPECT_TRUE(PvpSocket::isOpen());

    EXPECT_TRUE(emit("{\"hashcode\":\"0f\",\"uri\":\"pingstat\"}"));
    EXPECT_TRUE(ShellBridge::callStatic("PvpUtil", "SocketIOsend", "(Ljava/lang/String;)Z",
                                        {JValue::ofString("{\"uri\":\"hello\"}")})
                    .asBool());
    std::vector<std::string> got = events.waitFor(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1], "message {\"resultcode\":1,\"uri\":\"getpingstat\"}");
    EXPECT_EQ(got[2], "event notice plain text");

    peer.stop();
    got = events.waitFor(4);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3], "close");
    EXPECT_FALSE(PvpSocket::isOpen());
    EXPECT_FALSE(emit("{\"uri\":\"pingstat\"}"));

    // Every event came on the network thread, none on this one.
    for (std::thread::id id : events.threads()) {
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

// The game emits its first message right after asking to connect: it waits for the open and
// goes out first, in order; a connection that fails drops what waited, and later emits fail.
TEST_F(SocketIoTest, EmitsBeforeTheOpenGoOutOnceItOpensOrAreDroppedWhenItFails)
{
    dir.write("replies.json", R"({"pingstat": [{"uri": "getpingstat", "resultcode": 1}],
                                  "hello": [{"$event": "notice", "$data": "plain text"}]})");
    ChannelPeer peer(dir.file("replies.json"));
    ASSERT_GT(peer.port(), 0);
    connect(peer.port());
    EXPECT_TRUE(emit("{\"uri\":\"pingstat\"}"));
    EXPECT_TRUE(emit("{\"uri\":\"hello\"}"));
    EXPECT_EQ(events.waitFor(3), (std::vector<std::string>{"open", "message {\"resultcode\":1,\"uri\":\"getpingstat\"}",
                                                          "event notice plain text"}));

    connect(refusedPort());
    EXPECT_TRUE(emit("{\"uri\":\"pingstat\"}"));
    std::vector<std::string> got = events.waitFor(5);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[3], "close");  // the earlier connection ends first
    EXPECT_EQ(got[4], "error");
    EXPECT_FALSE(emit("{\"uri\":\"pingstat\"}"));
    EXPECT_EQ(events.waitFor(6, std::chrono::milliseconds(300)).size(), 5u);
}

TEST_F(SocketIoTest, ARefusedPortReportsAnError)
{
    connect(refusedPort());
    EXPECT_EQ(events.waitFor(1), std::vector<std::string>{"error"});
    PvpSocket::shutdown();
    EXPECT_EQ(events.waitFor(2, std::chrono::milliseconds(200)).size(), 1u);  // nothing after the error
}

TEST_F(SocketIoTest, ClosingOurselvesReportsCloseOnce)
{
    dir.write("table.json", "{}");
    ChannelPeer live(dir.file("table.json"));
    ASSERT_GT(live.port(), 0);
    connect(live.port());
    ASSERT_EQ(events.waitFor(1), std::vector<std::string>{"open"});
    ShellBridge::callStatic("PvpUtil", "SocketIOClose", "()V");
    EXPECT_EQ(events.waitFor(2), (std::vector<std::string>{"open", "close"}));
    PvpSocket::shutdown();
    EXPECT_EQ(events.waitFor(3, std::chrono::milliseconds(200)).size(), 2u);
}

TEST_F(SocketIoTest, TheDefaultPeerAnswersThePvpMessagesLikeARival)
{
    ChannelPeer peer;
    ASSERT_GT(peer.port(), 0);
    connect(peer.port());
    ASSERT_EQ(events.waitFor(1), std::vector<std::string>{"open"});
    EXPECT_TRUE(emit("{\"battlecode\":0,\"isMaster\":1,\"uri\":\"battlerequest\",\"userId\":\"7\"}"));
    EXPECT_TRUE(emit("{\"battleTag\":\"tag-1\",\"round\":3,\"uri\":\"battle\",\"userId\":7}"));
    std::vector<std::string> got = events.waitFor(3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1], "message {\"battleTag\":\"tag-1\",\"isMaster\":1,\"uri\":\"battlerequestaccepted\"}");
    EXPECT_EQ(got[2], "message {\"battleTag\":\"tag-1\",\"pvp_actioninfo_list\":[],\"pvp_statusinfo_list\":[],"
                      "\"round\":3,\"uri\":\"battle\",\"userId\":900001}");
}

TEST_F(SocketIoTest, ReconnectingNeverWaitsForTheOldConnectionsCloseHandshake)
{
    dir.write("table.json", "{}");
    ChannelPeer silent(dir.file("table.json"));
    ChannelPeer next(dir.file("table.json"));
    ASSERT_GT(silent.port(), 0);
    ASSERT_GT(next.port(), 0);
    connect(silent.port());
    ASSERT_EQ(events.waitFor(1), std::vector<std::string>{"open"});

    silent.freeze();  // the close handshake now lasts until its time-out (2 s)
    auto start = std::chrono::steady_clock::now();
    connect(next.port());
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(waited.count(), 500);
    // The old connection's end is still reported, before the new one opens.
    EXPECT_EQ(events.waitFor(3), (std::vector<std::string>{"open", "close", "open"}));
    EXPECT_TRUE(PvpSocket::isOpen());
}

TEST(SocketIoFrames, EveryReceivedFrameIsReadByOneFunction)
{
    using Type = SocketIoPacket::Type;
    const std::string tooDeep = "42[\"message\"," + testing_support::nestedObjects(testing_support::kFarTooDeep) + "]";
    const struct {
        std::string frame;
        Type type;
        std::string event;
        std::string text;
    } cases[] = {
        {"2", Type::Ping, "", ""},
        {"1", Type::Close, "", ""},
        {"40", Type::Connected, "", ""},
        {"41", Type::Disconnected, "", ""},
        {"42[\"message\",{\"uri\":\"battle\",\"n\":1}]", Type::Event, "message", "{\"n\":1,\"uri\":\"battle\"}"},
        {"4217[\"notice\",\"plain text\"]", Type::Event, "notice", "plain text"},  // acknowledgement id skipped
        {"42[\"notice\"]", Type::Event, "notice", ""},
        {"44{\"message\":\"no\"}", Type::Refused, "", "{\"message\":\"no\"}"},
        // Refused or not ours: dropped without a crash.
        {"42[\"message\",1e400]", Type::Ignored, "", ""},
        {tooDeep, Type::Ignored, "", ""},
        {"42[1,\"x\"]", Type::Ignored, "", ""},
        {"42{\"a\":1}", Type::Ignored, "", ""},
        {"42/chat,[\"message\",\"x\"]", Type::Ignored, "", ""},
        {"43[]", Type::Ignored, "", ""},
        {"4", Type::Ignored, "", ""},
        {"3", Type::Ignored, "", ""},
        {"", Type::Ignored, "", ""},
    };
    for (const auto& c : cases) {
        SocketIoPacket p = parseSocketIoPacket(c.frame);
        std::string shown = c.frame.substr(0, 40);
        EXPECT_EQ(p.type, c.type) << shown;
        EXPECT_EQ(p.event, c.event) << shown;
        EXPECT_EQ(p.text, c.text) << shown;
    }
}

TEST(SocketIoFrames, ThePingTimingOfTheOpenPacketIsHeldToASaneRange)
{
    using std::chrono::milliseconds;
    const struct {
        const char* frame;
        milliseconds window;
    } cases[] = {
        {"0{\"sid\":\"s\",\"pingInterval\":25000,\"pingTimeout\":20000}", milliseconds(45000)},
        {"0{\"pingInterval\":1e300,\"pingTimeout\":-1e300}", milliseconds(kPingMaxMs + kPingMinMs)},
        {"0{\"pingInterval\":-5,\"pingTimeout\":9.5e18}", milliseconds(kPingMinMs + kPingMaxMs)},
        {"0{\"pingInterval\":\"soon\"}", milliseconds(45000)},
        {"0{\"pingInterval\":1e400}", kDefaultPingWindow},
        {"0not json", kDefaultPingWindow},
    };
    for (const auto& c : cases) {
        SocketIoPacket p = parseSocketIoPacket(c.frame);
        EXPECT_EQ(p.type, SocketIoPacket::Type::Open) << c.frame;
        EXPECT_EQ(p.pingWindow, c.window) << c.frame;
    }
}

TEST(SocketIoFrames, PayloadsThatAreJsonGoAsJsonAndOtherTextAsAString)
{
    EXPECT_EQ(SocketIoClient::eventFrame("message", "{\"uri\":\"battle\"}"), "42[\"message\",{\"uri\":\"battle\"}]");
    EXPECT_EQ(SocketIoClient::eventFrame("message", "[1,2]"), "42[\"message\",[1,2]]");
    EXPECT_EQ(SocketIoClient::eventFrame("message", "hello \"you\""), "42[\"message\",\"hello \\\"you\\\"\"]");
    EXPECT_EQ(SocketIoClient::eventFrame("message", "{broken"), "42[\"message\",\"{broken\"]");
}
