/*
 * Serves database requests over HTTP against a JSON server. Create checks the base address, and
 * the constructor sets up one reusable connection. Reads, queries, writes and transactions build a
 * target, pass it with a deadline to Send, and translate the resulting Exchange into a status and
 * a value. A transaction is a loop of tagged read and conditional write, repeated while other
 * writers get in first. Send changes the shared client's time-outs on each call, so requests must
 * run one at a time; Interrupt is the call meant to cut into a running one.
 */
#include "platform/db/RestBackend.h"

#include "platform/db/RestAnswer.h"
#include "platform/db/RestProtocol.h"
#include "platform/db/ValueJson.h"
#include "platform/net/Httplib.h"

#include "engine/log/Log.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/x509.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <mutex>
#include <random>
#include <thread>

namespace platform::db {
namespace {

using rest::kMaxResponseBytes;

bool IsLoopbackLiteral(std::string_view host) {
    if (host == "[::1]") return true;
    in_addr address{};
    const std::string text(host);
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

bool HostCharsOk(std::string_view host) {
    if (host.empty()) return false;
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return false;
        return std::all_of(host.begin() + 1, host.end() - 1,
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
    }
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; });
}

// scheme://host[:port][/path], with no credentials, query or fragment in it.
bool ParseBase(std::string_view url, std::string& origin, std::string& path, std::string& why) {
    std::string_view rest;
    bool https = false;
    if (url.rfind("https://", 0) == 0) {
        https = true;
        rest = url.substr(8);
    } else if (url.rfind("http://", 0) == 0) {
        rest = url.substr(7);
    } else {
        why = "db.url must start with https:// (or http:// to a loopback address)";
        return false;
    }
    if (rest.find_first_of("?#@") != std::string_view::npos) {
        why = "db.url must not hold credentials, a query or a fragment";
        return false;
    }
    const auto slash = rest.find('/');
    const std::string_view authority = rest.substr(0, slash);
    // Trailing slashes are then removed because UrlPath begins with one: /base/ is kept as /base,
    // giving /base/a.json.
    path = slash == std::string_view::npos ? "" : std::string(rest.substr(slash));
    while (!path.empty() && path.back() == '/') path.pop_back();

    std::string_view host = authority;
    std::string_view port;
    // The last colon starts a port only when no ] follows it. [::1]:8080 splits into [::1] and
    // 8080, while in a bare [::1] the last colon belongs to the address.
    const auto colon = authority.rfind(':');
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (!HostCharsOk(host)) {
        why = "db.url has no valid host";
        return false;
    }
    // An empty port, as in "host:", is accepted and leaves the colon out of the origin. Otherwise
    // the number must fill the whole text, so 80a fails.
    if (!port.empty()) {
        int number = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
        if (ec != std::errc{} || end != port.data() + port.size() || number < 1 || number > 65535) {
            why = "db.url has an invalid port";
            return false;
        }
    }
    if (!https && !IsLoopbackLiteral(host)) {
        why = "plain http is only allowed to a loopback address (127.0.0.0/8 or [::1]); use https";
        return false;
    }
    origin = fmt::format("{}://{}{}{}", https ? "https" : "http", host, port.empty() ? "" : ":", port);
    return true;
}

// Server text goes into `detail`: keep it short and printable.
// Clients that lost a race all retry at once and collide again; a random pause that grows with
// each loss spreads them out, so heavy contention still settles within the attempt limit.
void BackOff(int lostRaces) {
    thread_local std::minstd_rand random{std::random_device{}()};
    // The ceiling doubles with each loss: 2 ms after the first, 8 ms after the third, 100 ms from
    // the seventh on (128 capped). The pause is a random number of microseconds from 0 to that
    // ceiling.
    const int ceilingMs = std::min(1 << std::min(lostRaces, 7), 100);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (ceilingMs * 1000 + 1)));
}

void IgnoreSigpipeOnce() {
    // A peer that closes mid-write must give a failed request, not a dead process.
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        // Only the default action is replaced, so a handler the program installed itself stays in
        // force.
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) std::signal(SIGPIPE, SIG_IGN);
    });
}

}  // namespace

// What one Send brought back. A 404 or 412 still has status Ok, so callers must look at code as
// well; when status is anything else, code is 0 and body is empty.
struct RestBackend::Exchange {
    DbStatus status = DbStatus::Ok;  // Ok means an HTTP answer arrived (any code)
    int code = 0;
    std::string body;
    std::string etag;
    std::string detail;
};

std::unique_ptr<RestBackend> RestBackend::Create(const DbConfig& config, std::string& why) {
    std::string origin, path;
    if (!ParseBase(config.url, origin, path, why)) return nullptr;
    IgnoreSigpipeOnce();
    return std::unique_ptr<RestBackend>(new RestBackend(config, std::move(origin), std::move(path)));
}

RestBackend::RestBackend(const DbConfig& config, std::string origin, std::string basePath)
    : config_(config), origin_(std::move(origin)), basePath_(std::move(basePath)) {
    client_ = std::make_unique<httplib::Client>(origin_);
    client_->set_keep_alive(true);
    // Headers and body go out in separate writes; without this, Nagle and delayed ACKs add ~40 ms.
    client_->set_tcp_nodelay(true);
    // A redirect is not followed, so the token goes only to the configured origin; the 3xx code
    // ends as ServerError.
    client_->set_follow_location(false);
    client_->set_connection_timeout(std::chrono::milliseconds(config_.connectTimeoutMs));
    if (origin_.rfind("https://", 0) == 0) {
        client_->enable_server_certificate_verification(true);
        if (!config_.caFile.empty()) {
            // The extra bundle adds to the system store rather than replacing it.
            X509_STORE* store = X509_STORE_new();
            X509_STORE_set_default_paths(store);
            if (X509_STORE_load_locations(store, config_.caFile.c_str(), nullptr) != 1)
                engine::LogWarning("platform.db: cannot load the CA bundle {}", config_.caFile);
            // The client takes ownership of the store, so it is not freed here. A bundle that
            // fails to load costs a warning and leaves the system certificates in use.
            client_->set_ca_cert_store(store);
        }
    }
}

RestBackend::~RestBackend() = default;

void RestBackend::Interrupt() {
    // The flag goes first: when stop() breaks a running transfer, Send can then report a shutdown,
    // and later calls to Send end before touching the network.
    interrupted_ = true;
    client_->stop();
}

std::string RestBackend::Target(const Path& path, const std::string& query) const {
    std::string target = basePath_ + path.UrlPath();
    std::string q = query;
    // Encoding keeps an & or = in the token inside its own parameter. With base /v1, path a/b and
    // query limitToLast=5, the target is /v1/a/b.json?limitToLast=5, followed by the token
    // parameter if so configured.
    if (config_.tokenInQuery && !config_.token.empty()) {
        if (!q.empty()) q += '&';
        q += fmt::format("{}={}", rest::kAuthParam, PercentEncode(config_.token));
    }
    if (!q.empty()) target += "?" + q;
    return target;
}

std::string RestBackend::LogTarget(const Path& path, const std::string& query) const {
    return rest::RedactUrl(origin_ + Target(path, query));
}

// Makes one HTTP exchange within the deadline. A non-empty ifMatch makes the request conditional
// on that entity tag, and wantEtag asks the server for the tag to use there later. Nothing is sent
// again from here; repeating is left to Transact.
RestBackend::Exchange RestBackend::Send(const std::string& method, const std::string& target, const std::string* body,
                                        bool wantEtag, const std::string& ifMatch, Clock::time_point deadline) {
    Exchange out;
    const auto start = Clock::now();
    if (interrupted_) {
        out.status = DbStatus::Network;
        out.detail = "client shutting down";
        return out;
    }
    if (start >= deadline) {
        out.status = DbStatus::Timeout;
        out.detail = "deadline passed";
        return out;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - start);
    // Time-outs shrink with the time left: with 3 s to go and a 10 s read setting, a read may wait
    // 3 s. They limit single waits, so the receiver below also tests the deadline at each chunk,
    // which stops a body that trickles in.
    const auto readTimeout = std::min(left, std::chrono::milliseconds(config_.readTimeoutMs));
    client_->set_read_timeout(readTimeout);
    client_->set_write_timeout(readTimeout);
    client_->set_connection_timeout(std::min(left, std::chrono::milliseconds(config_.connectTimeoutMs)));

    httplib::Request req;
    req.method = method;
    req.path = target;
    req.headers = {{"Accept", "application/json"}, {"User-Agent", config_.userAgent}};
    if (!config_.token.empty() && !config_.tokenInQuery) req.headers.emplace("Authorization", "Bearer " + config_.token);
    if (wantEtag) req.headers.emplace(std::string(rest::kEtagRequestHeader), "true");
    if (!ifMatch.empty()) req.headers.emplace(std::string(rest::kIfMatchHeader), ifMatch);
    if (body) {
        req.body = *body;
        req.headers.emplace("Content-Type", "application/json");
    }
    bool tooLarge = false;
    bool late = false;
    // Runs when the headers are in, so a body declared too large is refused before it is
    // transferred.
    req.response_handler = [&](const httplib::Response& response) {
        if (rest::DeclaresOverCap(response.get_header_value("Content-Length"))) {
            tooLarge = true;
            return false;
        }
        return true;
    };
    req.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        if (Clock::now() > deadline) {
            late = true;
            return false;
        }
        // Counts the bytes received, which covers answers with no Content-Length or an untrue one.
        if (out.body.size() + size > kMaxResponseBytes) {
            tooLarge = true;
            return false;
        }
        out.body.append(data, size);
        return true;
    };

    auto result = client_->send(req);
    if (result) {
        out.code = result->status;
        out.etag = result->get_header_value(std::string(rest::kEtagHeader));
        return out;
    }
    const auto error = result.error();
    const auto elapsed = Clock::now() - start;
    out.body.clear();
    // The order matters. An abort by a callback comes back only as a library error, so the flags
    // set here are tested before that error, and a passed deadline outranks a shutdown.
    if (tooLarge) {
        out.status = DbStatus::BadResponse;
        out.detail = fmt::format("response over {} bytes", kMaxResponseBytes);
    } else if (late || Clock::now() >= deadline) {
        out.status = DbStatus::Timeout;
        out.detail = "request deadline passed";
    } else if (interrupted_) {
        out.status = DbStatus::Network;
        out.detail = "client shutting down";
    } else if (error == httplib::Error::ConnectionTimeout) {
        out.status = DbStatus::Timeout;
        out.detail = "connect time-out";
    } else if ((error == httplib::Error::Read || error == httplib::Error::Write) && elapsed >= readTimeout * 9 / 10) {
        // A read or write error late in the exchange is taken for a time-out: with 10 s allowed,
        // one that comes 9 s or more after the start counts, while one after 200 ms is reported as
        // a failed connection.
        out.status = DbStatus::Timeout;
        out.detail = "read time-out";
    } else if (error == httplib::Error::SSLConnection || error == httplib::Error::SSLLoadingCerts ||
               error == httplib::Error::SSLServerVerification) {
        out.status = DbStatus::Network;
        out.detail = fmt::format("TLS failure ({})", httplib::to_string(error));
    } else {
        out.status = DbStatus::Network;
        out.detail = fmt::format("connection failed ({})", httplib::to_string(error));
    }
    // Whatever the library kept of a broken connection must not serve the next request.
    client_->stop();
    return out;
}

namespace {

// Maps an HTTP answer that isn't the expected success onto a status.
template <typename Result>
Result HttpFailure(const RestBackend::Exchange& ex, const std::string& what) {
    // Without an HTTP answer the transport's status stands; otherwise the code decides, for
    // example 403 gives Denied and 500 gives ServerError.
    if (ex.status != DbStatus::Ok) return FailedResult<Result>(ex.status, fmt::format("{}: {}", what, ex.detail));
    const rest::Answer answer = rest::ReadAnswer(ex.code, ex.etag, ex.body);
    return FailedResult<Result>(answer.status, fmt::format("{}: {}", what, answer.detail));
}

bool IsSuccess(const RestBackend::Exchange& ex) { return ex.status == DbStatus::Ok && ex.code >= 200 && ex.code < 300; }

// A success body as the canonical, normalised value; none when it isn't JSON.
std::optional<Value> BodyValue(const RestBackend::Exchange& ex, std::string& error) {
    rest::Answer answer = rest::ReadAnswer(ex.code, ex.etag, ex.body);
    if (answer.status != DbStatus::Ok) {
        error = answer.detail;
        return std::nullopt;
    }
    return std::move(answer.value);
}

}  // namespace

ReadResult RestBackend::Get(const Path& path, const std::string& query) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(config_.deadlineMs);
    auto ex = Send("GET", Target(path, query), nullptr, false, {}, deadline);
    const std::string what = "GET " + LogTarget(path, query);
    if (!IsSuccess(ex)) {
        auto r = HttpFailure<ReadResult>(ex, what);
        engine::LogWarning("platform.db: {} failed: {}", what, ToString(r.status));
        return r;
    }
    std::string error;
    auto value = BodyValue(ex, error);
    if (!value) return FailedResult<ReadResult>(DbStatus::BadResponse, fmt::format("{}: {}", what, error));
    return {DbStatus::Ok, Snapshot::Of(std::move(*value)), {}};
}

ReadResult RestBackend::Read(const Path& path) { return Get(path, {}); }

ReadResult RestBackend::Query(const Path& path, const QueryOptions& options) {
    // The key goes out as a JSON string, so it gets its quotes before the encoding: score with
    // limit 10 gives orderBy=%22score%22&limitToLast=10.
    return Get(path, fmt::format("orderBy={}&limitToLast={}", PercentEncode(CanonicalJson(Value(options.orderByChild))),
                                 options.limitToLast));
}

WriteResult RestBackend::Write(const Path& path, const Value& value) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(config_.deadlineMs);
    // The normalised value decides on removal: if it comes out null, the node is deleted with no
    // body instead of being put.
    const Value stored = Normalise(value);
    const std::string body = CanonicalJson(value);
    const bool remove = stored.IsNull();
    auto ex = Send(remove ? "DELETE" : "PUT", Target(path, {}), remove ? nullptr : &body, false, {}, deadline);
    const std::string what = fmt::format("{} {}", remove ? "DELETE" : "PUT", LogTarget(path, {}));
    if (!IsSuccess(ex)) {
        auto r = HttpFailure<WriteResult>(ex, what);
        engine::LogWarning("platform.db: {} failed: {}", what, ToString(r.status));
        return r;
    }
    std::string error;
    // A 2xx code alone is not taken as success; the body must also be JSON.
    if (!BodyValue(ex, error)) return FailedResult<WriteResult>(DbStatus::BadResponse, fmt::format("{}: {}", what, error));
    return {DbStatus::Ok, {}};
}

// Reads the value with its entity tag, runs the function, and writes back on condition that the
// tag still matches. A 412 means somebody else wrote in between, so the round starts again with a
// fresh read.
TxnResult RestBackend::Transact(const Path& path, const TxnFunction& function) {
    const auto txnDeadline = Clock::now() + std::chrono::milliseconds(config_.transactionDeadlineMs);
    const std::string target = Target(path, {});
    const std::string logTarget = LogTarget(path, {});
    // Worked out anew for each request. With the defaults of 15 s and 30 s, a request starting 20
    // s in gets the remaining 10 s.
    auto attemptDeadline = [&] {
        return std::min(txnDeadline, Clock::now() + std::chrono::milliseconds(config_.deadlineMs));
    };
    TxnResult result;
    Value current;
    std::string etag;
    std::string error;
    while (true) {
        if (etag.empty()) {
            auto ex = Send("GET", target, nullptr, true, {}, attemptDeadline());
            if (!IsSuccess(ex)) {
                auto r = HttpFailure<TxnResult>(ex, "GET " + logTarget);
                r.attempts = result.attempts;
                engine::LogWarning("platform.db: transaction at {} failed: {}", logTarget, ToString(r.status));
                return r;
            }
            auto value = BodyValue(ex, error);
            if (!value) return FailedResult<TxnResult>(DbStatus::BadResponse, error);
            // Send leaves out the condition when the tag is empty, and an unconditional write
            // could overwrite another client's change.
            if (ex.etag.empty()) return FailedResult<TxnResult>(DbStatus::BadResponse, "GET answered without an entity tag");
            current = std::move(*value);
            etag = ex.etag;
        }
        // An attempt is one run of the function. With a limit of 25, the 25th lost race is
        // followed by one more read, then this ends as Conflict with nothing written.
        if (result.attempts >= config_.transactionAttempts || Clock::now() >= txnDeadline) {
            result.status = DbStatus::Conflict;
            result.detail = fmt::format("transaction at {} lost the race {} times", logTarget, result.attempts);
            engine::LogWarning("platform.db: {}", result.detail);
            return result;
        }
        ++result.attempts;
        TxnStep step = RunTxnFunction(function, current);
        if (step.kind == TxnStep::Kind::Failed) {
            result.status = DbStatus::InvalidValue;
            result.detail = step.detail;
            return result;
        }
        if (step.kind == TxnStep::Kind::NoChange) {
            // Declining to write is a success: status stays Ok, committed stays false, and both
            // snapshots show the value just read.
            result.before = Snapshot::Of(current);
            result.after = result.before;
            return result;
        }
        const bool remove = step.next.IsNull();
        const std::string body = CanonicalJson(step.next);
        auto ex = Send(remove ? "DELETE" : "PUT", target, remove ? nullptr : &body, false, etag, attemptDeadline());
        if (ex.status == DbStatus::Ok && ex.code == 412) {
            // Lost the race. Retrying at once on the value the 412 carries lets the same clients
            // collide round after round; pausing makes that value stale, so read afresh after it.
            BackOff(result.attempts);
            etag.clear();
            continue;
        }
        // Other failures end the transaction without another round. After a time-out the server
        // may already hold the new value, so running the function again could apply the change
        // twice.
        if (!IsSuccess(ex)) {
            auto r = HttpFailure<TxnResult>(ex, fmt::format("{} {}", remove ? "DELETE" : "PUT", logTarget));
            r.attempts = result.attempts;
            engine::LogWarning("platform.db: transaction at {} failed: {}", logTarget, ToString(r.status));
            return r;
        }
        auto stored = BodyValue(ex, error);
        if (!stored) return FailedResult<TxnResult>(DbStatus::BadResponse, error);
        result.committed = true;
        result.before = Snapshot::Of(std::move(current));
        result.after = Snapshot::Of(std::move(*stored));
        return result;
    }
}

namespace rest {

// Hides token values in the query and copies the rest, separators included: ?x=1&access_token=abc
// becomes ?x=1&access_token=***. Names are compared exactly, and a parameter without = is copied
// whole.
std::string RedactUrl(std::string_view url) {
    const auto q = url.find('?');
    if (q == std::string_view::npos) return std::string(url);
    std::string out(url.substr(0, q + 1));
    std::string_view query = url.substr(q + 1);
    bool first = true;
    while (true) {
        const auto amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        const auto eq = pair.find('=');
        const std::string_view name = pair.substr(0, eq);
        if (!first) out += '&';
        first = false;
        if (eq != std::string_view::npos && (name == kAuthParam || name == "access_token")) {
            out += name;
            out += "=***";
        } else {
            out += pair;
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return out;
}

}  // namespace rest

}  // namespace platform::db
