#pragma once
// The host's stand-in for a slow network: a reply that carries the header "X-Answer-After: MS"
// (the local server's way of saying a real server would have answered that late) is held for
// that long in virtual time, not wall time; when that passes the transfer's read time-out it
// fails as timed out once the time-out has passed, as libcurl would fail it. A reply marked
// "X-Fault" (an error the server sends on purpose) is told to the transcript. Every other
// reply passes at once. Every request carries the game's wall clock (virtual time) as
// "X-Game-Clock: MS", which the local server's clock follows; the library's requests are not
// changed for any other server.

#include <functional>
#include <memory>
#include <string>
#include <mutex>
#include <vector>

#include "engine/network/HttpTransport.h"

namespace shell {

class LateReplies : public engine::HttpTransport {
public:
    // `fault` hears the URL and kind of each reply the server marked as a fault (any thread).
    using FaultHeard = std::function<void(const std::string& url, const std::string& kind)>;
    LateReplies(std::unique_ptr<engine::HttpTransport> inner, FaultHeard fault);
    ~LateReplies() override;

    void start(const engine::HttpTransfer& transfer, Done done) override;
    void poll() override;  // hands over the held replies whose virtual time has come

    // Replies held now (they are in flight for the client, but nothing waits for them in wall time).
    static size_t held();

    // The value of a header in raw header bytes (its name in any case), or "" when missing.
    static std::string headerValue(const std::vector<char>& header, const std::string& name);
    // "X-Game-Clock: MS", the game's wall clock now.
    static std::string gameClockHeader();

    struct Held {
        unsigned long id;
        engine::HttpResult result;
        double due;
        Done done;
    };

private:
    struct Shared {
        std::mutex mutex;
        std::vector<Held> held;
    };
    std::unique_ptr<engine::HttpTransport> m_inner;
    FaultHeard m_fault;
    std::shared_ptr<Shared> m_shared;
};

} // namespace shell
