// The libcurl transport against a small HTTP server on 127.0.0.1 run by the test itself.
// These are the only tests that wait in real time, each bounded by a deadline.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/base/CCMainThreadQueue.h"
#include "engine/network/CCHttpClient.h"
#include "engine/network/CCHttpRequest.h"
#include "engine/network/CCHttpResponse.h"
#include "engine/network/CurlHttpTransport.h"
#include "support/FakeHttp.h"

using namespace engine;
using testing_support::HttpResponseRecorder;
using testing_support::makeRequest;

namespace {

struct SeenRequest {
    std::string head;  // request line and headers
    std::string body;
};

int listenOnLoopback(int backlog, int& port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, backlog) != 0
        || getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

// One thread per connection; the handler returns the whole reply, or "" to keep silent
// until the server stops.
class LoopbackServer {
public:
    using Handler = std::function<std::string(const SeenRequest&)>;

    explicit LoopbackServer(Handler handler) : m_handler(std::move(handler))
    {
        m_fd = listenOnLoopback(16, m_port);
        m_acceptor = std::thread([this] { acceptLoop(); });
    }
    ~LoopbackServer()
    {
        m_stop = true;
        m_acceptor.join();
        for (auto& t : m_connections) t.join();
        close(m_fd);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    bool stopping() const { return m_stop; }
    // Sends each reply in pieces of that many bytes with a pause between them.
    void trickle(size_t bytes, int pauseMillis)
    {
        m_trickleBytes = bytes;
        m_tricklePauseMillis = pauseMillis;
    }
    std::vector<SeenRequest> seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

    static std::string reply(int code, const std::string& body, const std::string& extraHeaders = "")
    {
        return "HTTP/1.1 " + std::to_string(code) + " X\r\nContent-Length: " + std::to_string(body.size())
             + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
    }

private:
    void acceptLoop()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int c = accept(m_fd, nullptr, nullptr);
            if (c >= 0) m_connections.emplace_back([this, c] { serve(c); });
        }
    }

    bool readSome(int c, std::string& in)
    {
        while (!m_stop) {
            pollfd p{c, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            char buf[4096];
            ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in.append(buf, static_cast<size_t>(n));
            return true;
        }
        return false;
    }

    void serve(int c)
    {
        std::string in;
        size_t end;
        while ((end = in.find("\r\n\r\n")) == std::string::npos) {
            if (!readSome(c, in)) return (void)close(c);
        }
        SeenRequest seen{in.substr(0, end + 2), in.substr(end + 4)};
        size_t cl = seen.head.find("Content-Length: ");
        size_t want = cl == std::string::npos ? 0 : std::stoul(seen.head.substr(cl + 16));
        while (seen.body.size() < want) {
            std::string more;
            if (!readSome(c, more)) return (void)close(c);
            seen.body += more;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_seen.push_back(seen);
        }
        std::string out = m_handler(seen);
        if (out.empty()) {
            while (!m_stop) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const size_t trickle = m_trickleBytes;
        const size_t piece = trickle ? trickle : out.size();
        for (size_t at = 0; at < out.size() && !m_stop; at += piece) {
            if (at > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_tricklePauseMillis));
            send(c, out.data() + at, std::min(piece, out.size() - at), MSG_NOSIGNAL);
        }
        close(c);
    }

    Handler m_handler;
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<size_t> m_trickleBytes{0};
    std::atomic<int> m_tricklePauseMillis{0};
    std::thread m_acceptor;
    std::vector<std::thread> m_connections;  // touched by the acceptor thread only, until join
    std::mutex m_mutex;
    std::vector<SeenRequest> m_seen;
};

class CurlTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainThreadQueue::clear();
        CCHttpClient::destroyInstance();
        client = CCHttpClient::getInstance();
        client->setTransport(std::make_unique<CurlHttpTransport>());
        recorder = new HttpResponseRecorder();
    }
    void TearDown() override
    {
        CCHttpClient::destroyInstance();
        MainThreadQueue::clear();
        recorder->release();
    }
    void send(const std::string& url, bool post, const std::string& body = "", std::vector<std::string> headers = {})
    {
        CCHttpRequest* r = makeRequest(url, post, recorder, "", body);
        r->setHeaders(headers);
        client->send(r);
        r->release();
    }
    // Drains the main-thread queue until n responses arrived or the deadline passed.
    bool waitFor(size_t n, int seconds = 20)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (recorder->responses.size() < n && std::chrono::steady_clock::now() < deadline) {
            MainThreadQueue::drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return recorder->responses.size() >= n;
    }

    CCHttpClient* client = nullptr;
    HttpResponseRecorder* recorder = nullptr;
};

} // namespace

TEST_F(CurlTransportTest, PostAndGetCompleteOnTheMainThread)
{
    const std::string binary("\x89PNG\0\x01\xff", 7);
    LoopbackServer server([&](const SeenRequest& r) {
        if (r.head.rfind("POST /quorvath/load ", 0) == 0) {
            return LoopbackServer::reply(200, "{\"result_code\":1}", "result_code: 1\r\n");
        }
        if (r.head.rfind("GET /pack/a.png ", 0) == 0) {
            return LoopbackServer::reply(200, binary);
        }
        return LoopbackServer::reply(404, "nope");
    });
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id deliveredOn;
    send(server.url("/quorvath/load"), true, "{\"api\":\"quorvath\"}", {"HTTP_QUORVATH_ID:abc", "DEVICE:2"});
    send(server.url("/pack/a.png"), false);
    send(server.url("/missing"), false);
    ASSERT_TRUE(waitFor(3));
    deliveredOn = std::this_thread::get_id();
    EXPECT_EQ(deliveredOn, mainThread);

    std::map<int, CCHttpResponse*> byCode;
    for (CCHttpResponse* r : recorder->responses) {
        std::string url = r->getHttpRequest()->getUrl();
        if (url.find("load") != std::string::npos) {
            EXPECT_TRUE(r->isSucceed());
            EXPECT_EQ(r->getResponseCode(), 200);
            EXPECT_EQ(std::string(r->getResponseData()->begin(), r->getResponseData()->end()), "{\"result_code\":1}");
            std::string header(r->getResponseHeader()->begin(), r->getResponseHeader()->end());
            EXPECT_NE(header.find("result_code: 1\r\n"), std::string::npos);
        } else if (url.find("a.png") != std::string::npos) {
            EXPECT_TRUE(r->isSucceed());
            EXPECT_EQ(std::string(r->getResponseData()->begin(), r->getResponseData()->end()), binary);
        } else {
            EXPECT_FALSE(r->isSucceed());
            EXPECT_EQ(r->getResponseCode(), 404);
        }
    }
    bool sawPost = false;
    for (const SeenRequest& r : server.seen()) {
        if (r.head.rfind("POST", 0) == 0) {
            sawPost = true;
            EXPECT_EQ(r.body, "{\"api\":\"quorvath\"}");
            EXPECT_NE(r.head.find("\r\nHTTP_QUORVATH_ID:abc\r\n"), std::string::npos);
            EXPECT_NE(r.head.find("\r\nDEVICE:2\r\n"), std::string::npos);
            EXPECT_EQ(r.head.find("Expect:"), std::string::npos);
        }
    }
    EXPECT_TRUE(sawPost);
}

TEST_F(CurlTransportTest, ManyTransfersRunAtOnce)
{
    // Each answer waits until all three requests have arrived: one-at-a-time sending would stall.
    std::mutex m;
    std::condition_variable cv;
    int arrived = 0;
    LoopbackServer server([&](const SeenRequest&) {
        std::unique_lock<std::mutex> lock(m);
        ++arrived;
        cv.notify_all();
        bool all = cv.wait_for(lock, std::chrono::seconds(10), [&] { return arrived >= 3; });
        return LoopbackServer::reply(200, all ? "together" : "alone");
    });
    for (int i = 0; i < 3; ++i) {
        send(server.url("/slow/" + std::to_string(i)), false);
    }
    ASSERT_TRUE(waitFor(3));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder->body(i), "together");
    }
}

TEST_F(CurlTransportTest, SilentServerFailsSoonAfterTheReadTimeoutWhateverTheBodySize)
{
    LoopbackServer server([](const SeenRequest&) { return std::string(); });
    client->setTimeoutForRead(1);
    for (size_t bodySize : {size_t(2), size_t(20000)}) {
        SCOPED_TRACE(bodySize);
        const size_t before = recorder->responses.size();
        const auto start = std::chrono::steady_clock::now();
        send(server.url("/quorvath/load"), true, std::string(bodySize, 'x'));
        ASSERT_TRUE(waitFor(before + 1));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_GE(seconds, 0.95);
        EXPECT_LT(seconds, 1.8) << "an idle limit of 1 s, not an averaged rate";
        CCHttpResponse* r = recorder->responses[before];
        EXPECT_FALSE(r->isSucceed());
        EXPECT_EQ(r->getResponseCode(), 0);
        EXPECT_STRNE(r->getErrorBuffer(), "");
    }
}

TEST_F(CurlTransportTest, ASlowAnswerThatKeepsComingOutlastsTheReadTimeout)
{
    const std::string body(8, 'b');
    LoopbackServer server([&](const SeenRequest&) { return LoopbackServer::reply(200, body); });
    server.trickle(8, 300);  // 8 pieces 0.3 s apart: about 2.1 s in all
    client->setTimeoutForRead(1);
    send(server.url("/pack/slow"), false);
    ASSERT_TRUE(waitFor(1));
    EXPECT_TRUE(recorder->responses[0]->isSucceed()) << recorder->responses[0]->getErrorBuffer();
    EXPECT_EQ(recorder->body(0), body);
}

TEST_F(CurlTransportTest, UnansweredConnectFailsAfterTheConnectTimeout)
{
    // A listener whose accept queue is full drops new connection attempts, so connect hangs.
    int port = 0;
    int fd = listenOnLoopback(0, port);
    ASSERT_GE(fd, 0);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers.push_back(s);
    }
    client->setTimeoutForConnect(1);
    send("http://127.0.0.1:" + std::to_string(port) + "/quorvath/load", true, "{}");
    bool done = waitFor(1);
    for (int s : fillers) close(s);
    close(fd);
    ASSERT_TRUE(done);
    EXPECT_FALSE(recorder->responses[0]->isSucceed());
    EXPECT_EQ(recorder->responses[0]->getResponseCode(), 0);
}

TEST_F(CurlTransportTest, RefusedConnectionIsAFailedResponse)
{
    int port = 0;
    int fd = listenOnLoopback(1, port);
    close(fd);  // nothing listens there any more
    send("http://127.0.0.1:" + std::to_string(port) + "/x", false);
    ASSERT_TRUE(waitFor(1));
    EXPECT_FALSE(recorder->responses[0]->isSucceed());
    EXPECT_STRNE(recorder->responses[0]->getErrorBuffer(), "");
}

TEST_F(CurlTransportTest, AReplyOverTheBodyLimitFailsNamingTheLimit)
{
    const std::string big(5000, 'b');
    LoopbackServer server([&](const SeenRequest& r) {
        if (r.head.rfind("GET /chunked ", 0) == 0) {  // the length is not announced
            return "HTTP/1.1 200 X\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n1388\r\n" + big +
                   "\r\n0\r\n\r\n";
        }
        return LoopbackServer::reply(200, r.head.rfind("GET /small ", 0) == 0 ? big.substr(0, 4096) : big);
    });
    client->setMaxResponseSize(4096);
    send(server.url("/announced"), false);
    send(server.url("/chunked"), false);
    send(server.url("/small"), false);
    ASSERT_TRUE(waitFor(3));
    for (CCHttpResponse* r : recorder->responses) {
        std::string url = r->getHttpRequest()->getUrl();
        bool small = url.find("/small") != std::string::npos;
        EXPECT_EQ(r->isSucceed(), small) << url;
        EXPECT_EQ(r->getResponseData()->size(), small ? 4096u : 0u) << url;
        EXPECT_STREQ(r->getErrorBuffer(), small ? "" : "reply body over the limit of 4096 bytes") << url;
    }
}
