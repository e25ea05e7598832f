#pragma once
// What moves a request over the wire for CCHttpClient: libcurl in the running game, an
// in-process fake in tests. Transports see plain copies only, never engine objects.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpTransfer {
    unsigned long id = 0;  // unique in the process
    std::string url;
    bool post = false;     // else GET
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
    int connectTimeout = 0;  // seconds
    int readTimeout = 0;     // seconds without data before the transfer fails
    size_t maxBody = 0;      // bytes of reply body accepted; 0: no limit
};

struct HttpResult {
    bool transferred = false;  // an HTTP response came back (any status)
    int code = 0;
    std::vector<char> body;
    std::vector<char> header;
    std::string error;
};

class HttpTransport {
public:
    // Called once per transfer, from any thread; it only hands the result over.
    using Done = std::function<void(unsigned long id, HttpResult result)>;

    virtual ~HttpTransport() = default;
    virtual void start(const HttpTransfer& transfer, Done done) = 0;
    // Main thread, once per tick: hands over results that are due.
    virtual void poll() {}
};

} // namespace engine
