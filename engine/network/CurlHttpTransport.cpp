#include "engine/network/CurlHttpTransport.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "engine/network/CurlLibrary.h"

#include "engine/network/CCHttpClient.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;
constexpr long long kIdlePollMillis = 1000;  // the worker's wait when no read time-out is near
} // namespace

struct CurlHttpTransport::Job {
    HttpTransfer transfer;
    Done done;
    HttpResult result;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    bool overLimit = false;  // the body went past transfer.maxBody
    // The read time-out counts from the last time bytes moved: received, or sent while the
    // request is still going out.
    Clock::time_point lastTraffic = Clock::now();
    curl_off_t moved = 0;

    Clock::time_point readDeadline() const { return lastTraffic + std::chrono::seconds(transfer.readTimeout); }
    // Notes the bytes moved since the last look; true once the read time-out has passed.
    bool idleTooLong(Clock::time_point now)
    {
        curl_off_t sent = 0, received = 0;
        long headerBytes = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &headerBytes);
        const curl_off_t total = sent + received + headerBytes;
        if (total != moved) {
            moved = total;
            lastTraffic = now;
        }
        return transfer.readTimeout > 0 && now >= readDeadline();
    }

    ~Job()
    {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

size_t appendBytes(char* data, size_t size, size_t count, void* out)
{
    auto* bytes = static_cast<std::vector<char>*>(out);
    bytes->insert(bytes->end(), data, data + size * count);
    return size * count;
}

// Stops the transfer (a write error) at the body limit instead of holding a reply of any size.
size_t appendBody(char* data, size_t size, size_t count, void* out)
{
    auto* job = static_cast<CurlHttpTransport::Job*>(out);
    size_t n = size * count;
    size_t limit = job->transfer.maxBody;
    if (limit > 0 && job->result.body.size() + n > limit) {
        job->overLimit = true;
        return 0;
    }
    job->result.body.insert(job->result.body.end(), data, data + n);
    return n;
}

bool configure(CurlHttpTransport::Job& job)
{
    CURL* easy = job.easy;
    HttpTransfer& t = job.transfer;
    HttpResult& r = job.result;
    curl_slist*& headers = job.headers;
    char* error = job.error;
    for (const std::string& line : t.headers) {
        headers = curl_slist_append(headers, line.c_str());
    }
    headers = curl_slist_append(headers, "Expect:");  // send the body at once, no 100-continue round trip
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str()) == CURLE_OK;
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(t.connectTimeout));
    // The read time-out is watched by the worker (failIdleTransfers).
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
    if (t.maxBody > 0) {
        // Refused before the body when the length is announced.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBody));
    }
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &appendBytes);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r.header);
    if (t.post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.body.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    return ok && headers;
}

} // namespace

CurlHttpTransport::CurlHttpTransport() = default;

CurlHttpTransport::~CurlHttpTransport()
{
    if (!m_worker.joinable()) {
        return;  // never started
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    m_worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

void CurlHttpTransport::startWorker()
{
    // libcurl and its worker start with the first request, not at launch.
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)globalInit;
    m_multi = curl_multi_init();
    m_worker = std::thread([this] { run(); });
}

void CurlHttpTransport::start(const HttpTransfer& transfer, Done done)
{
    std::call_once(m_started, [this] { startWorker(); });
    auto job = std::make_unique<Job>();
    job->transfer = transfer;
    job->done = std::move(done);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_incoming.push_back(std::move(job));
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

void CurlHttpTransport::run()
{
    CURLM* multi = static_cast<CURLM*>(m_multi);
    std::map<CURL*, std::unique_ptr<Job>> active;
    for (;;) {
        std::deque<std::unique_ptr<Job>> arrived;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop) {
                break;
            }
            arrived.swap(m_incoming);
        }
        for (auto& job : arrived) {
            job->easy = curl_easy_init();
            if (!job->easy || !configure(*job)
                || curl_multi_add_handle(multi, job->easy) != CURLM_OK) {
                job->result.error = "cannot start the transfer";
                job->done(job->transfer.id, std::move(job->result));
                continue;
            }
            CURL* easy = job->easy;
            job->lastTraffic = Clock::now();
            active[easy] = std::move(job);
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            auto it = active.find(msg->easy_handle);
            if (it == active.end()) {
                continue;
            }
            std::unique_ptr<Job> job = std::move(it->second);
            active.erase(it);
            long code = 0;
            curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &code);
            job->result.code = static_cast<int>(code);
            job->result.transferred = msg->data.result == CURLE_OK;
            if (job->overLimit || msg->data.result == CURLE_FILESIZE_EXCEEDED) {
                job->result.body.clear();
                job->result.error = CCHttpClient::overLimitError(job->transfer.maxBody);
            } else if (!job->result.transferred) {
                job->result.error = job->error[0] ? job->error : curl_easy_strerror(msg->data.result);
            }
            curl_multi_remove_handle(multi, job->easy);
            job->done(job->transfer.id, std::move(job->result));
        }
        curl_multi_poll(multi, nullptr, 0, failIdleTransfers(active), nullptr);
    }
    for (auto& kv : active) {
        curl_multi_remove_handle(multi, kv.first);
    }
}

int CurlHttpTransport::failIdleTransfers(std::map<CURL*, std::unique_ptr<Job>>& active)
{
    const Clock::time_point now = Clock::now();
    Clock::time_point wake = now + std::chrono::milliseconds(kIdlePollMillis);
    for (auto it = active.begin(); it != active.end();) {
        Job& job = *it->second;
        if (!job.idleTooLong(now)) {
            if (job.transfer.readTimeout > 0) {
                wake = std::min(wake, job.readDeadline());
            }
            ++it;
            continue;
        }
        std::unique_ptr<Job> idle = std::move(it->second);
        it = active.erase(it);
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), idle->easy);
        HttpResult failed;
        failed.error = "no data received for " + std::to_string(idle->transfer.readTimeout) + " s";
        idle->done(idle->transfer.id, std::move(failed));
    }
    const long long wait = std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count() + 1;
    return static_cast<int>(std::clamp(wait, 0LL, kIdlePollMillis));
}

} // namespace engine
