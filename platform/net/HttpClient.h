#pragma once
// HTTP(S) requests on a pool of two worker threads, answered through the main-thread pump.
// Plain http goes only to loopback literals; TLS verifies the chain and the host name.
#include "platform/app/PlatformSettings.h"
#include "platform/task/MainThreadQueue.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpTimeouts {
    std::chrono::milliseconds connect{5000};
    std::chrono::milliseconds read{10000};
    // The whole request, redirects included.
    std::chrono::milliseconds deadline{15000};

    // http.connect_timeout_ms, http.read_timeout_ms, http.deadline_ms.
    static HttpTimeouts FromSettings(const PlatformSettings& settings);
};

struct HttpRequest {
    std::string url{};
    HttpHeaders headers{};
    // The client's settings when not given.
    std::optional<HttpTimeouts> timeouts{};
    std::optional<std::size_t> maxBytes{};
};

// Ok covers every HTTP answer (its code is in `code`); the others mean no answer was read.
enum class HttpStatus { Ok, Refused, Network, Timeout, TooLarge, TlsFailed };
const char* ToText(HttpStatus status);

struct HttpResult {
    HttpStatus status = HttpStatus::Network;
    int code = 0;
    std::string body;
    HttpHeaders headers;
    std::string detail;
};

struct HttpProgress {
    std::uint64_t received = 0;
    std::int64_t total = -1;  // -1 when the length is unknown
};

using RequestId = std::uint64_t;

class HttpClient {
public:
    using DoneFn = std::function<void(HttpResult)>;

    explicit HttpClient(const PlatformSettings& settings);
    // Aborts what is running (bounded wait); no callback runs after this.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // `onDone` runs once, on the main thread in a later Drain, unless cancelled.
    RequestId Get(HttpRequest request, DoneFn onDone);
    RequestId Post(HttpRequest request, std::string body, std::string contentType, DoneFn onDone);
    // Polled once per frame; zero for unknown or finished requests.
    HttpProgress ProgressOf(RequestId id) const;
    // Aborts the transfer; the callback never runs.
    void Cancel(RequestId id);
    bool Idle() const { return jobs_.empty(); }

    // The per-frame pump: runs the callbacks of finished requests.
    void Drain();

    struct Job;
    struct Pool;

private:
    RequestId Enqueue(std::string method, HttpRequest request, std::string body, std::string contentType,
                      DoneFn onDone);

    HttpTimeouts defaults_;
    std::size_t defaultMaxBytes_;
    std::string caFile_;
    std::shared_ptr<Pool> pool_;
    std::map<RequestId, std::shared_ptr<Job>> jobs_;
    RequestId nextId_ = 1;
};

}  // namespace platform
