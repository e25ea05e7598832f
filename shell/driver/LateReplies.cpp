#include "shell/driver/LateReplies.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>

#include "engine/base/CCClock.h"

namespace shell {

namespace {
std::atomic<size_t> g_held{0};

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

LateReplies::LateReplies(std::unique_ptr<engine::HttpTransport> inner, FaultHeard fault)
    : m_inner(std::move(inner)), m_fault(std::move(fault)), m_shared(std::make_shared<Shared>())
{
}

LateReplies::~LateReplies()
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    g_held -= m_shared->held.size();
    m_shared->held.clear();
}

std::string LateReplies::headerValue(const std::vector<char>& header, const std::string& name)
{
    const std::string text = lower(std::string(header.begin(), header.end()));
    const std::string key = "\n" + lower(name) + ":";
    const size_t at = ("\n" + text).find(key);
    if (at == std::string::npos) {
        return "";
    }
    size_t from = at + key.size() - 1;  // in `text`, past the colon
    size_t end = text.find_first_of("\r\n", from);
    std::string value = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    value.erase(0, value.find_first_not_of(" \t"));
    value.erase(value.find_last_not_of(" \t") + 1);
    return value;
}

void LateReplies::start(const engine::HttpTransfer& transfer, Done done)
{
    const double sent = engine::Clock::now();
    const int timeout = transfer.readTimeout;
    std::shared_ptr<Shared> shared = m_shared;
    FaultHeard fault = m_fault;
    std::string url = transfer.url.substr(0, transfer.url.find('?'));
    engine::HttpTransfer told = transfer;
    told.headers.push_back(gameClockHeader());
    m_inner->start(told, [=](unsigned long id, engine::HttpResult result) {
        const std::string kind = result.transferred ? headerValue(result.header, "X-Fault") : "";
        const std::string after = result.transferred ? headerValue(result.header, "X-Answer-After") : "";
        if (!kind.empty() && fault) {
            fault(url, kind);
        }
        if (after.empty()) {
            done(id, std::move(result));
            return;
        }
        double wait = std::strtod(after.c_str(), nullptr) / 1000.0;
        if (timeout > 0 && wait >= timeout) {
            wait = timeout;
            result = engine::HttpResult{};
            result.error = "no data received for " + std::to_string(timeout) + " s";
        }
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->held.push_back(Held{id, std::move(result), sent + wait, done});
        ++g_held;
    });
}

void LateReplies::poll()
{
    m_inner->poll();
    std::vector<Held> due;
    {
        const double now = engine::Clock::now();
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        auto& held = m_shared->held;
        auto firstDue = std::stable_partition(held.begin(), held.end(), [now](const Held& h) { return h.due > now; });
        std::move(firstDue, held.end(), std::back_inserter(due));
        held.erase(firstDue, held.end());
        g_held -= due.size();
    }
    for (Held& h : due) {
        h.done(h.id, std::move(h.result));
    }
}

size_t LateReplies::held() { return g_held; }

std::string LateReplies::gameClockHeader() { return "X-Game-Clock: " + std::to_string(engine::Clock::wallMillis()); }

} // namespace shell
