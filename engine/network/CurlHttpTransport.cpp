#include "engine/network/CurlHttpTransport.h"

#include <map>
#include <vector>

#include "engine/network/CurlLibrary.h"

namespace engine {

struct CurlHttpTransport::Job {
    HttpTransfer transfer;
    Done done;
    HttpResult result;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};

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

bool configure(CURL* easy, HttpTransfer& t, HttpResult& r, curl_slist*& headers, char* error)
{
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
    // The read time-out: fail when no byte arrives for that long (a long download may take longer).
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(t.readTimeout));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &appendBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r.body);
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
            if (!job->easy || !configure(job->easy, job->transfer, job->result, job->headers, job->error)
                || curl_multi_add_handle(multi, job->easy) != CURLM_OK) {
                job->result.error = "cannot start the transfer";
                job->done(job->transfer.id, std::move(job->result));
                continue;
            }
            CURL* easy = job->easy;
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
            if (!job->result.transferred) {
                job->result.error = job->error[0] ? job->error : curl_easy_strerror(msg->data.result);
            }
            curl_multi_remove_handle(multi, job->easy);
            job->done(job->transfer.id, std::move(job->result));
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& kv : active) {
        curl_multi_remove_handle(multi, kv.first);
    }
}

} // namespace engine
