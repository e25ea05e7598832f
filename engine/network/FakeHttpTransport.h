#pragma once
// An in-process transport for tests. It records every request, answers by API path (the
// end of the URL's path) with a body, a status and header lines, or fails the transfer.
// Answers can be held and released in any order, or delayed in virtual time (Clock::now).
// Everything runs on the main thread; a released answer reaches its callback when
// MainThreadQueue next drains.

#include <map>
#include <string>
#include <vector>

#include "engine/network/HttpTransport.h"

namespace engine {

struct FakeHttpAnswer {
    int code = 200;
    std::string body;                      // JSON text or any bytes
    std::vector<std::string> headerLines;  // e.g. "result_code: 49"
    bool fail = false;                     // the transfer fails: no status, no body
    std::string error;
    double delay = 0;                      // virtual seconds after the send

    static FakeHttpAnswer respond(const std::string& body, int code = 200);
    static FakeHttpAnswer failure(const std::string& error = "Couldn't connect to server");
    FakeHttpAnswer& header(const std::string& line);
    FakeHttpAnswer& after(double seconds);
};

struct FakeHttpSent {
    unsigned long id = 0;
    std::string url;
    std::string method;  // "POST" or "GET"
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
    std::string header(const std::string& name) const;  // value of "name:value", or ""
};

class FakeHttpTransport : public HttpTransport {
public:
    // A standing answer for every request whose URL path ends in "/" + path (or whose URL
    // without query equals path); the longest matching path wins.
    void answer(const std::string& path, const FakeHttpAnswer& answer);
    // Answers the next request to the path only, ahead of the standing answer.
    void answerOnce(const std::string& path, const FakeHttpAnswer& answer);
    // When nothing matches (initially a 404 with an empty body).
    void setDefaultAnswer(const FakeHttpAnswer& answer) { m_default = answer; }

    // While on, answers wait in pending() until released.
    void hold(bool on) { m_hold = on; }
    size_t pending() const { return m_pending.size(); }
    const FakeHttpSent& pendingRequest(size_t index) const { return m_pending.at(index).sent; }
    // Hands over the pending answer at index (in send order), optionally replaced.
    void release(size_t index);
    void release(size_t index, const FakeHttpAnswer& replacement);
    void releaseAll();
    // Hands over, in send order, the answers whose delay has passed (not while holding).
    void deliverDue();

    const std::vector<FakeHttpSent>& sent() const { return m_sent; }
    const FakeHttpSent* lastSent(const std::string& path) const;  // null when none matched
    void clearSent() { m_sent.clear(); }

    void start(const HttpTransfer& transfer, Done done) override;
    void poll() override { deliverDue(); }

    static bool pathMatches(const std::string& url, const std::string& path);
    static HttpResult resultOf(const FakeHttpAnswer& answer);

private:
    struct Pending {
        FakeHttpSent sent;
        FakeHttpAnswer answer;
        double due;
        Done done;
    };
    FakeHttpAnswer pick(const std::string& url);
    void handOver(size_t index);

    std::map<std::string, FakeHttpAnswer> m_answers;
    std::map<std::string, std::vector<FakeHttpAnswer>> m_once;
    FakeHttpAnswer m_default = FakeHttpAnswer::respond("", 404);
    bool m_hold = false;
    std::vector<Pending> m_pending;
    std::vector<FakeHttpSent> m_sent;
};

} // namespace engine
