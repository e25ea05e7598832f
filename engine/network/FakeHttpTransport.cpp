#include "engine/network/FakeHttpTransport.h"

#include "engine/base/CCClock.h"

namespace engine {

FakeHttpAnswer FakeHttpAnswer::respond(const std::string& body, int code)
{
    FakeHttpAnswer a;
    a.body = body;
    a.code = code;
    return a;
}

FakeHttpAnswer FakeHttpAnswer::failure(const std::string& error)
{
    FakeHttpAnswer a;
    a.fail = true;
    a.code = 0;
    a.error = error;
    return a;
}

FakeHttpAnswer& FakeHttpAnswer::header(const std::string& line)
{
    headerLines.push_back(line);
    return *this;
}

FakeHttpAnswer& FakeHttpAnswer::after(double seconds)
{
    delay = seconds;
    return *this;
}

std::string FakeHttpSent::header(const std::string& name) const
{
    for (const std::string& line : headers) {
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 && line[name.size()] == ':') {
            return line.substr(name.size() + 1);
        }
    }
    return "";
}

bool FakeHttpTransport::pathMatches(const std::string& url, const std::string& path)
{
    const std::string bare = url.substr(0, url.find('?'));
    if (path.empty()) {
        return false;
    }
    if (bare == path) {
        return true;
    }
    const std::string suffix = path[0] == '/' ? path : "/" + path;
    return bare.size() > suffix.size() && bare.compare(bare.size() - suffix.size(), suffix.size(), suffix) == 0;
}

HttpResult FakeHttpTransport::resultOf(const FakeHttpAnswer& answer)
{
    HttpResult r;
    r.error = answer.error;
    if (answer.fail) {
        return r;
    }
    r.transferred = true;
    r.code = answer.code;
    r.body.assign(answer.body.begin(), answer.body.end());
    std::string header = "HTTP/1.1 " + std::to_string(answer.code) + " \r\n";
    for (const std::string& line : answer.headerLines) {
        header += line + "\r\n";
    }
    header += "\r\n";
    r.header.assign(header.begin(), header.end());
    return r;
}

void FakeHttpTransport::answer(const std::string& path, const FakeHttpAnswer& answer)
{
    m_answers[path] = answer;
}

void FakeHttpTransport::answerOnce(const std::string& path, const FakeHttpAnswer& answer)
{
    m_once[path].push_back(answer);
}

FakeHttpAnswer FakeHttpTransport::pick(const std::string& url)
{
    const std::string* best = nullptr;
    auto consider = [&](const std::string& path) {
        if (pathMatches(url, path) && (!best || path.size() > best->size())) {
            best = &path;
        }
    };
    for (const auto& kv : m_once) {
        if (!kv.second.empty()) consider(kv.first);
    }
    if (best) {
        std::vector<FakeHttpAnswer>& queue = m_once[*best];
        FakeHttpAnswer a = queue.front();
        queue.erase(queue.begin());
        return a;
    }
    for (const auto& kv : m_answers) {
        consider(kv.first);
    }
    return best ? m_answers[*best] : m_default;
}

void FakeHttpTransport::start(const HttpTransfer& transfer, Done done)
{
    FakeHttpSent sent;
    sent.id = transfer.id;
    sent.url = transfer.url;
    sent.method = transfer.post ? "POST" : "GET";
    sent.headers = transfer.headers;
    sent.body = transfer.body;
    sent.tag = transfer.tag;
    m_sent.push_back(sent);

    FakeHttpAnswer answer = pick(transfer.url);
    m_pending.push_back(Pending{sent, answer, Clock::now() + answer.delay, std::move(done)});
    if (!m_hold && answer.delay <= 0) {
        handOver(m_pending.size() - 1);
    }
}

void FakeHttpTransport::handOver(size_t index)
{
    Pending p = std::move(m_pending.at(index));
    m_pending.erase(m_pending.begin() + static_cast<long>(index));
    p.done(p.sent.id, resultOf(p.answer));
}

void FakeHttpTransport::release(size_t index)
{
    handOver(index);
}

void FakeHttpTransport::release(size_t index, const FakeHttpAnswer& replacement)
{
    m_pending.at(index).answer = replacement;
    handOver(index);
}

void FakeHttpTransport::releaseAll()
{
    while (!m_pending.empty()) {
        handOver(0);
    }
}

void FakeHttpTransport::deliverDue()
{
    if (m_hold) {
        return;
    }
    const double now = Clock::now();
    for (size_t i = 0; i < m_pending.size();) {
        if (m_pending[i].due <= now) {
            handOver(i);
        } else {
            ++i;
        }
    }
}

const FakeHttpSent* FakeHttpTransport::lastSent(const std::string& path) const
{
    for (auto it = m_sent.rbegin(); it != m_sent.rend(); ++it) {
        if (pathMatches(it->url, path)) {
            return &*it;
        }
    }
    return nullptr;
}

} // namespace engine
