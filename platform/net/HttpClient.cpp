/*
 * Runs blocking HTTP exchanges on detached workers and hands the results back to the thread that
 * calls Drain. Enqueue records a job in jobs_ and in the pool's queue; a worker takes it, Perform
 * follows redirects until there is a result, and a closure posted to the answers queue calls
 * onDone from Drain. The job map belongs to the client's calling thread and has no lock, while the
 * pool's queue is guarded by its mutex. Jobs and the pool are held by shared pointers because a
 * worker may outlast the client.
 */
#include "platform/net/HttpClient.h"

#include "engine/log/Log.h"
#include "platform/net/Httplib.h"
#include "platform/net/Url.h"

#include <openssl/x509.h>

#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWorkers = 2;
// Hops count from 0, so one request makes at most four exchanges.
constexpr int kMaxRedirects = 3;

// Splits into whole seconds and the remaining microseconds: 1500 ms becomes 1 and 500000.
void SetTimeout(std::chrono::milliseconds ms, const std::function<void(time_t, time_t)>& set) {
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(ms).count();
    set(static_cast<time_t>(us / 1000000), static_cast<time_t>(us % 1000000));
}

// Other 3xx codes, such as 304, go back to the caller as ordinary answers.
bool IsRedirect(int code) { return code == 301 || code == 302 || code == 303 || code == 307 || code == 308; }

}  // namespace

const char* ToText(HttpStatus status) {
    switch (status) {
        case HttpStatus::Ok: return "Ok";
        case HttpStatus::Refused: return "Refused";
        case HttpStatus::Network: return "Network";
        case HttpStatus::Timeout: return "Timeout";
        case HttpStatus::TooLarge: return "TooLarge";
        case HttpStatus::TlsFailed: return "TlsFailed";
    }
    return "?";
}

HttpTimeouts HttpTimeouts::FromSettings(const PlatformSettings& settings) {
    return HttpTimeouts{std::chrono::milliseconds(settings.Int("http.connect_timeout_ms", 5000, 1, 600000)),
                        std::chrono::milliseconds(settings.Int("http.read_timeout_ms", 10000, 1, 600000)),
                        std::chrono::milliseconds(settings.Int("http.deadline_ms", 15000, 1, 3600000))};
}

// Shared by the job map, the queue, the worker and the posted answer. The plain fields are filled
// before the job is queued and only the atomics change while a transfer runs; onDone is called and
// cleared inside Drain.
struct HttpClient::Job {
    RequestId id = 0;
    std::string method;
    HttpRequest request;
    HttpTimeouts timeouts;
    std::size_t maxBytes = 0;
    std::string body;
    std::string contentType;
    std::string caFile;
    DoneFn onDone;
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::int64_t> total{-1};
    // Goes from false to true once and never back; the worker looks at it between steps and
    // whenever data arrives.
    std::atomic<bool> cancelled{false};
};

// The mutex guards queue, stop and running; answers is used without it. Each worker holds a share,
// so the pool outlives a client that stopped waiting.
struct HttpClient::Pool {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable exited;
    std::deque<std::shared_ptr<Job>> queue;
    bool stop = false;
    int running = 0;
    MainThreadQueue answers;
};

namespace {

HttpResult Fail(HttpStatus status, std::string detail) {
    HttpResult r;
    r.status = status;
    r.detail = std::move(detail);
    return r;
}

// Resolves a Location header against the address it came from; absolute and root-relative
// forms only.
std::optional<Url> RedirectTarget(const Url& from, const std::string& location) {
    if (location.rfind("http://", 0) == 0 || location.rfind("https://", 0) == 0) return ParseUrl(location);
    // "/a/b" is accepted, while "//host/a" is not, since that form names another host.
    if (!location.empty() && location.front() == '/' && (location.size() < 2 || location[1] != '/')) {
        // Only the path and query are taken from the parsed text; scheme, host and port stay those
        // of the address that redirected.
        Url next = from;
        auto parsed = ParseUrl(from.Origin() + location);
        if (!parsed) return std::nullopt;
        next.target = parsed->target;
        return next;
    }
    return std::nullopt;
}

// Blocks the worker for the whole request, with one pass of the loop per hop. The deadline is
// fixed before the loop, so redirects share one time budget.
HttpResult Perform(HttpClient::Job& job) {
    auto parsed = ParseUrl(job.request.url);
    if (!parsed) return Fail(HttpStatus::Refused, "not an http(s) address");
    Url url = *parsed;
    const auto deadline = Clock::now() + job.timeouts.deadline;

    for (int hop = 0;; ++hop) {
        // Checked on every hop, so a redirect can't lead to plain http on a remote host either.
        if (!url.Secure() && !url.HostIsLoopbackLiteral()) {
            return Fail(HttpStatus::Refused, "plain http is only allowed to a loopback address");
        }
        httplib::Client client(url.Origin());
        SetTimeout(job.timeouts.connect, [&](time_t s, time_t us) { client.set_connection_timeout(s, us); });
        SetTimeout(job.timeouts.read, [&](time_t s, time_t us) {
            client.set_read_timeout(s, us);
            client.set_write_timeout(s, us);
        });
        // Redirects are followed by the loop below, which puts each new address through the checks
        // above.
        client.set_follow_location(false);
        client.set_keep_alive(false);
        if (url.Secure()) {
            client.enable_server_certificate_verification(true);
            if (!job.caFile.empty()) {
                // The extra bundle adds to the system store rather than replacing it.
                X509_STORE* store = X509_STORE_new();
                X509_STORE_set_default_paths(store);
                // An unreadable bundle only costs a warning; verification stays on with the
                // default store paths.
                if (X509_STORE_load_locations(store, job.caFile.c_str(), nullptr) != 1) {
                    engine::LogWarningOnce("http-ca-file", "platform.http: cannot read http.ca_file {}", job.caFile);
                }
                // The client takes ownership of the store, so it isn't freed here.
                client.set_ca_cert_store(store);
            }
        }

        httplib::Request req;
        req.method = job.method;
        req.path = url.target;
        for (auto& [name, value] : job.request.headers) req.headers.emplace(name, value);
        if (job.method == "POST") {
            req.body = job.body;
            req.headers.emplace("Content-Type", job.contentType);
        }
        // These record why a handler returned false, which the library's error code alone doesn't
        // tell.
        bool tooLarge = false, pastDeadline = false;
        auto lastActivity = Clock::now();
        std::string body;
        // Reset for each hop, so the body of a redirect doesn't count towards the progress of the
        // final answer.
        job.received = 0;
        job.total = -1;
        // Runs once the headers are in and before the body, so an answer declared too large is
        // dropped without downloading it.
        req.response_handler = [&](const httplib::Response& res) {
            lastActivity = Clock::now();
            if (job.cancelled) return false;
            if (res.has_header("Content-Length")) {
                const std::string text = res.get_header_value("Content-Length");
                std::uint64_t declared = 0;
                auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), declared);
                // The whole header must be a number. Otherwise the total stays -1 and the cap is
                // enforced by the receiver as data arrives.
                if (ec == std::errc{} && end == text.data() + text.size()) {
                    if (declared > job.maxBytes) {
                        tooLarge = true;
                        return false;
                    }
                    job.total = static_cast<std::int64_t>(declared);
                }
            }
            return true;
        };
        req.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
            lastActivity = Clock::now();
            if (job.cancelled) return false;
            if (lastActivity >= deadline) {
                pastDeadline = true;
                return false;
            }
            // The limit itself is allowed: with a cap of 1000 and 900 bytes held, a chunk of 100
            // passes and one of 101 stops the transfer.
            if (body.size() + length > job.maxBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            job.received = body.size();
            return true;
        };

        httplib::Response res;
        httplib::Error error = httplib::Error::Success;
        bool sent = client.send(req, res, error);
        // The handlers' own reasons are tested before `sent`, because returning false from a
        // handler also makes send fail and would look like a network error.
        if (job.cancelled) return Fail(HttpStatus::Network, "cancelled");
        if (tooLarge) return Fail(HttpStatus::TooLarge, "answer over " + std::to_string(job.maxBytes) + " bytes");
        // An answer that completed after the deadline is dropped as well.
        if (pastDeadline || Clock::now() >= deadline) {
            return Fail(HttpStatus::Timeout, "no complete answer within the deadline");
        }
        if (!sent) {
            switch (error) {
                case httplib::Error::SSLConnection:
                case httplib::Error::SSLLoadingCerts:
                case httplib::Error::SSLServerVerification: return Fail(HttpStatus::TlsFailed, httplib::to_string(error));
                case httplib::Error::ConnectionTimeout: return Fail(HttpStatus::Timeout, "connect timed out");
                case httplib::Error::Read:
                    // The library reports a silent peer and a dropped one alike.
                    if (Clock::now() - lastActivity >= job.timeouts.read - std::chrono::milliseconds(20)) {
                        return Fail(HttpStatus::Timeout, "no data within the read time-out");
                    }
                    return Fail(HttpStatus::Network, "connection dropped");
                default: return Fail(HttpStatus::Network, httplib::to_string(error));
            }
        }
        // A redirect code without a Location header falls through and is returned as a normal
        // answer.
        if (IsRedirect(res.status) && res.has_header("Location")) {
            if (hop >= kMaxRedirects) return Fail(HttpStatus::Network, "more than three redirects");
            auto next = RedirectTarget(url, res.get_header_value("Location"));
            if (!next) return Fail(HttpStatus::Refused, "redirect to an address that isn't http(s)");
            // Applies even when the target is a loopback address, which the check at the top of
            // the loop would let through.
            if (url.Secure() && !next->Secure()) return Fail(HttpStatus::Refused, "redirect from https to http");
            url = *next;
            continue;
        }
        HttpResult result;
        result.status = HttpStatus::Ok;
        result.code = res.status;
        result.body = std::move(body);
        for (auto& [name, value] : res.headers) result.headers.emplace_back(name, value);
        return result;
    }
}

// Takes the pool by value, and that copy keeps it alive for as long as the thread runs.
void WorkerLoop(std::shared_ptr<HttpClient::Pool> pool) {
    for (;;) {
        std::shared_ptr<HttpClient::Job> job;
        {
            std::unique_lock lock(pool->mutex);
            pool->wake.wait(lock, [&] { return pool->stop || !pool->queue.empty(); });
            // Stop wins over waiting jobs, so nothing new is started during shutdown.
            if (pool->stop) break;
            job = std::move(pool->queue.front());
            pool->queue.pop_front();
        }
        // Cancelled while still queued: no connection is made and no answer is posted.
        if (job->cancelled) continue;
        HttpResult result = Perform(*job);
        if (result.status != HttpStatus::Ok && !job->cancelled) {
            engine::LogWarning("platform.http: {} {} failed: {} ({})", job->method, UrlForLog(job->request.url),
                               ToText(result.status), result.detail);
        }
        pool->answers.Post([result = std::move(result), job]() mutable {
            // Runs inside HttpClient::Drain; the job's owner checks cancellation there.
            if (!job->cancelled && job->onDone) {
                // Moved out and cleared before the call, because a null onDone is what Drain takes
                // as the sign of a finished job. A moved-from std::function isn't guaranteed to be
                // empty, hence the explicit null.
                auto done = std::move(job->onDone);
                job->onDone = nullptr;
                done(std::move(result));
            }
        });
    }
    std::lock_guard lock(pool->mutex);
    // Decremented under the mutex, so the destructor can't miss the change between testing its
    // condition and going to sleep.
    --pool->running;
    pool->exited.notify_all();
}

}  // namespace

HttpClient::HttpClient(const PlatformSettings& settings)
    : defaults_(HttpTimeouts::FromSettings(settings)),
      defaultMaxBytes_(static_cast<std::size_t>(
          settings.Int("http.max_response_bytes", std::int64_t{16} << 20, 1, std::int64_t{1} << 30))),
      caFile_(settings.String("http.ca_file")),
      pool_(std::make_shared<Pool>()) {
    // Set before any thread starts, so the count can't reach zero while a worker has yet to begin.
    pool_->running = kWorkers;
    for (int i = 0; i < kWorkers; ++i) std::thread(WorkerLoop, pool_).detach();
}

// Cancels first, so running transfers begin to abort, then stops the pool and waits at most one
// second. The wait releases the mutex, which the workers need in order to sign off.
HttpClient::~HttpClient() {
    for (auto& [id, job] : jobs_) job->cancelled = true;
    std::unique_lock lock(pool_->mutex);
    pool_->stop = true;
    pool_->queue.clear();
    pool_->wake.notify_all();
    // A transfer aborts at its next byte; one stuck in a connect or read ends at its time-out, on
    // its own, with nobody waiting for the answer.
    pool_->exited.wait_for(lock, std::chrono::seconds(1), [&] { return pool_->running == 0; });
    lock.unlock();
    pool_->answers.Close();
}

RequestId HttpClient::Enqueue(std::string method, HttpRequest request, std::string body, std::string contentType,
                              DoneFn onDone) {
    auto job = std::make_shared<Job>();
    job->id = nextId_++;
    job->method = std::move(method);
    // Both overrides must be read before request is moved into the job below.
    job->timeouts = request.timeouts.value_or(defaults_);
    job->maxBytes = request.maxBytes.value_or(defaultMaxBytes_);
    job->request = std::move(request);
    job->body = std::move(body);
    job->contentType = std::move(contentType);
    job->caFile = caFile_;
    job->onDone = std::move(onDone);
    // Needs no lock, since workers never touch this map; they reach the job through their own
    // shared pointer.
    jobs_.emplace(job->id, job);
    {
        std::lock_guard lock(pool_->mutex);
        pool_->queue.push_back(job);
    }
    pool_->wake.notify_one();
    return job->id;
}

RequestId HttpClient::Get(HttpRequest request, DoneFn onDone) {
    return Enqueue("GET", std::move(request), {}, {}, std::move(onDone));
}

RequestId HttpClient::Post(HttpRequest request, std::string body, std::string contentType, DoneFn onDone) {
    return Enqueue("POST", std::move(request), std::move(body), std::move(contentType), std::move(onDone));
}

// The two values are loaded separately, so they may come from slightly different moments. An id
// not in the map gives 0 received and a total of -1.
HttpProgress HttpClient::ProgressOf(RequestId id) const {
    auto it = jobs_.find(id);
    if (it == jobs_.end()) return {};
    return HttpProgress{it->second->received.load(), it->second->total.load()};
}

// Dropping the map entry doesn't free a job that a worker or a posted answer still holds. The flag
// makes the worker stop and an answer already posted skip its callback.
void HttpClient::Cancel(RequestId id) {
    auto it = jobs_.find(id);
    if (it == jobs_.end()) return;
    it->second->cancelled = true;
    jobs_.erase(it);
}

void HttpClient::Drain() {
    pool_->answers.Drain();
    // Swept after the callbacks have returned, so they are free to start or cancel requests
    // without disturbing an iteration over the map.
    std::erase_if(jobs_, [](const auto& item) { return !item.second->onDone; });
}

}  // namespace platform
