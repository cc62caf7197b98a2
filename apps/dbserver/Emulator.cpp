/*
 * Answers tree reads and writes over HTTP from the shared store and lets tests disturb them.
 * Handle sends test hooks to HandleHook; other requests get a number, a decoded path, perhaps an
 * injected fault and a stop at a barrier, then run HandleData under dataMutex_ and end in Record.
 * hookMutex_ guards the faults, barriers, log and counters, and hookWake_ signals changes to them.
 * A thread may take hookMutex_ while it holds dataMutex_, but must not wait for dataMutex_ while
 * holding hookMutex_, or two requests could deadlock.
 */
#include "Emulator.h"

#include "platform/db/Path.h"
#include "platform/db/RestProtocol.h"
#include "platform/db/ValueJson.h"
#include "platform/net/Httplib.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <iostream>
#include <map>
#include <set>
#include <thread>
#include <type_traits>

namespace dbserver {

using platform::db::CanonicalJson;
using platform::db::EntityTag;
using platform::db::Object;
using platform::db::ParseJson;
using platform::db::Path;
using platform::db::Value;
using platform::db::WriteProblem;
namespace rest = platform::db::rest;

namespace {

constexpr int kMaxQueryLimit = 10000;
constexpr auto kHangLimit = std::chrono::seconds(60);
// 17 MiB, one more than the default maxBody, sent as 272 chunks of 64 KiB.
constexpr std::size_t kOversizeBytes = (16u << 20) + (1u << 20);
constexpr const char* kJson = "application/json";

std::string HttpDate() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return buffer;
}

void Reply(httplib::Response& res, int status, const std::string& json) {
    res.status = status;
    res.set_content(json, kJson);
}

void Error(httplib::Response& res, int status, const std::string& text) {
    Reply(res, status, CanonicalJson(Value(Object{{"error", Value(text)}})));
}

// Accepts only text that is a number from end to end: "12x", "+5" and a value too big for long
// long all fail. "12x" still leaves 12 in `out`, so use it only after true.
bool ParseInt(std::string_view text, long long& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Member of a hook body, with its kind checked.
template <typename T>
bool Member(const Value& body, const char* name, T& out, std::string& error) {
    // A null member counts as not given, so `out` keeps the default it started with.
    const Value& v = body[name];
    if (v.IsNull()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!v.IsString()) return error = fmt::format("{} must be text", name), false;
        out = *v.AsString();
    } else {
        if (!v.IsInt()) return error = fmt::format("{} must be a whole number", name), false;
        out = static_cast<T>(*v.AsInt());
    }
    return true;
}

// Brings a path from a hook body to the form of Target::node, so the two compare as plain text:
// "a/b.json" becomes "/a/b". Empty text would become "/", so callers must keep fields that mean
// "match anything" away from it.
std::string NodeForm(std::string text) {
    if (EndsWith(text, ".json")) text.resize(text.size() - 5);
    if (text.empty() || text.front() != '/') text.insert(text.begin(), '/');
    return text;
}

}  // namespace

// A bad path is kept here rather than answered at once, so the request still passes through the
// data lock and the log.
struct Emulator::Target {
    std::string rawPath;
    std::string rawQuery;
    int errorStatus = 0;  // non-zero: the path can't be served
    std::string error;
    Path path = Path::Root();
    std::string node;  // "/a/b", decoded: what faults and barriers match
};

Emulator::Emulator(std::shared_ptr<platform::db::TreeStore> store, EmulatorOptions options)
    : store_(std::move(store)), options_(std::move(options)) {
    if (!options_.requestLogFile.empty()) {
        logFile_.open(options_.requestLogFile, std::ios::app);
        if (!logFile_) std::cerr << "dbserver: cannot open request log " << options_.requestLogFile << "\n";
    }
}

// Wakes held requests but doesn't wait for them to leave, so the server must have finished its
// handlers before the emulator is destroyed.
Emulator::~Emulator() { ReleaseAll(); }

void Emulator::Install(httplib::Server& server) {
    // Methods that HandleData refuses are routed here too, so they get its 405 and a log entry.
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    server.Get(".*", handler);
    server.Put(".*", handler);
    server.Delete(".*", handler);
    server.Post(".*", handler);
    server.Patch(".*", handler);
    server.Options(".*", handler);
    server.set_payload_max_length(options_.maxBody);
    // httplib calls this for error statuses set by the handlers as well as for its own refusals.
    // The header and body tests keep what Error already wrote.
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.has_header("Date")) res.set_header("Date", HttpDate());
        if (!res.body.empty()) return;
        const char* text = res.status == 413 ? "request body too large"
                         : res.status == 404 ? "not found"
                         : res.status == 405 ? "method not allowed"
                                             : "bad request";
        res.set_content(CanonicalJson(Value(Object{{"error", Value(text)}})), kJson);
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Error(res, 500, "internal error");
    });
}

void Emulator::ReleaseAll() {
    std::lock_guard lock(hookMutex_);
    // Hang waits for this number to change, so the bump ends hangs in progress and leaves later
    // ones alone.
    ++releaseGeneration_;
    // Loops over a copy because LetGo erases from barriers_.
    for (auto barriers = barriers_; auto& b : barriers) LetGo(b);
    hookWake_.notify_all();
}

void Emulator::LetGo(const std::shared_ptr<Barrier>& barrier) {
    // A second release would add `arrived` to releasedAhead_ again; the count would then never
    // return to 0 and requests without a barrier would wait forever.
    if (barrier->released) return;
    barrier->released = true;
    releasedAhead_ += barrier->arrived;
    // From here no new request can join, so `arrived` is final. The argument must not be an
    // element of barriers_ itself, as the erase would pull it from under the reference.
    std::erase(barriers_, barrier);
    hookWake_.notify_all();
}

void Emulator::Handle(const httplib::Request& req, httplib::Response& res) {
    const auto start = std::chrono::steady_clock::now();
    res.set_header("Date", HttpDate());
    Target t;
    const auto q = req.target.find('?');
    t.rawPath = req.target.substr(0, q);
    t.rawQuery = q == std::string::npos ? "" : req.target.substr(q + 1);

    // Hooks leave before a number is given out, so they don't show in the log, and a release can
    // get in while other requests are held. substr(7) turns "/.test/reset" into "reset".
    if (options_.testHooks && t.rawPath.rfind("/.test/", 0) == 0) {
        HandleHook(req, res, t.rawPath.substr(7));
        return;
    }
    std::uint64_t seq;
    {
        std::lock_guard lock(hookMutex_);
        seq = nextSeq_++;
    }

    // Split before decoding, so an encoded '/' can never become a separator.
    if (!EndsWith(t.rawPath, ".json") || t.rawPath.empty() || t.rawPath.front() != '/') {
        t.errorStatus = 404;
        t.error = "not found: paths end in .json";
    } else {
        // The test above leaves at least the 6 characters of "/.json", so the subtraction can't
        // wrap. "/.json" itself leaves nothing to split and means the root; "/a/b.json" leaves
        // "a/b".
        std::string_view rest = std::string_view(t.rawPath).substr(1, t.rawPath.size() - 6);
        std::string decoded;
        while (!rest.empty()) {
            const auto slash = rest.find('/');
            if (!platform::db::PercentDecode(rest.substr(0, slash), decoded)) {
                t.errorStatus = 400;
                t.error = "malformed percent-encoding in path";
                break;
            }
            if (auto problem = platform::db::KeyProblem(decoded); !problem.empty()) {
                t.errorStatus = 400;
                t.error = fmt::format("invalid path: {}", problem);
                break;
            }
            t.path = t.path.Child(decoded);
            if (!t.path.Valid()) {
                t.errorStatus = 400;
                t.error = fmt::format("invalid path: {}", t.path.Error());
                break;
            }
            if (slash == std::string_view::npos) break;
            rest.remove_prefix(slash + 1);
            // Catches a trailing slash, as in "/a/.json": the loop would otherwise end here and
            // serve "/a".
            if (rest.empty()) {
                t.errorStatus = 400;
                t.error = "invalid path: empty segment";
            }
        }
        t.node = "/" + t.path.Joined();
    }

    std::optional<Fault> fault;
    if (t.errorStatus == 0) {
        // Uses up one of the fault's count even if HandleData then refuses the request. Delay and
        // hang are spent here, before a lock is held, so other requests go on meanwhile;
        // HandleData acts on the rest.
        fault = TakeFault(req.method, t.node);
        if (fault && fault->action == "delay") {
            std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
        } else if (fault && fault->action == "hang") {
            Hang();
        }
    }
    int turn = 0;
    std::shared_ptr<Barrier> barrier;
    const bool hung = fault && fault->action == "hang";
    if (t.errorStatus == 0 && !hung) barrier = WaitAtBarrier(req.method, t.node, turn);
    {
        std::unique_lock data(dataMutex_, std::defer_lock);
        std::unique_lock hooks(hookMutex_);
        if (barrier) {
            // Released requests take the lock in the order they arrived.
            hookWake_.wait(hooks, [&] { return barrier->nextTurn == turn; });
            // nextTurn moves on only once this request has the data lock, so the next in turn
            // queues behind it instead of racing it. With two held, releasedAhead_ goes 2, 1, 0,
            // and requests without a barrier may proceed only after the second has the lock.
            hooks.unlock();
            data.lock();
            hooks.lock();
            ++barrier->nextTurn;
            --releasedAhead_;
            hookWake_.notify_all();
            hooks.unlock();
        } else {
            hookWake_.wait(hooks, [&] { return releasedAhead_ == 0; });
            hooks.unlock();
            data.lock();
        }
        if (hung) {
            Error(res, 503, "injected");
        } else {
            HandleData(req, res, t, fault);
        }
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // RedactUrl gets a '?' in front so that the bare query reads as a URL, and substr(1) takes it
    // off again.
    Record({seq, req.method, t.rawPath, rest::RedactUrl("?" + t.rawQuery).substr(1),
            req.has_header(std::string(rest::kIfMatchHeader)) ? req.get_header_value(std::string(rest::kIfMatchHeader)) : "",
            res.status, static_cast<long long>(ms.count())});
}

// Runs with dataMutex_ held by Handle, so a request sees and changes the tree on its own. The
// first check that fails writes the answer and returns.
void Emulator::HandleData(const httplib::Request& req, httplib::Response& res, const Target& t,
                          const std::optional<Fault>& fault) {
    const std::string& method = req.method;
    // Comes before the path error, so a POST to a bad path is answered 405, not 404.
    if (method != "GET" && method != "PUT" && method != "DELETE") return Error(res, 405, "method not allowed");
    if (t.errorStatus) return Error(res, t.errorStatus, t.error);

    if (fault) {
        const auto& action = fault->action;
        if (action == "status") return Error(res, fault->status, "injected");
        if (action == "garbage") return Reply(res, 200, "<html>this is not JSON");
        if (action == "oversize") {
            // The provider runs after this function has returned, once per chunk, so its counter
            // is shared and captured by value.
            auto sent = std::make_shared<std::size_t>(0);
            res.status = 200;
            res.set_chunked_content_provider(kJson, [sent](std::size_t, httplib::DataSink& sink) {
                // A run of digits is a valid start of a JSON number, so a client can't reject it
                // by syntax and has to notice the size.
                static const std::string chunk(64 * 1024, '1');
                if (*sent >= kOversizeBytes) {
                    sink.done();
                    return true;
                }
                if (!sink.write(chunk.data(), chunk.size())) return false;
                *sent += chunk.size();
                return true;
            });
            return;
        }
        if (action == "drop") {
            res.status = 200;
            // Declares 1000 bytes but sends 11 on the first call; the second comes with offset 11
            // and fails.
            res.set_content_provider(1000, kJson, [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;  // close before the declared length is sent
                return sink.write("{\"partial\":", 11);
            });
            return;
        }
    }
    const bool etagFault = fault && fault->action == "etag";

    // Query parameters: only what the client sends.
    std::map<std::string, std::string> params;
    std::string_view query = t.rawQuery;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        if (!pair.empty()) {
            const auto eq = pair.find('=');
            std::string name, value;
            // Decoded after the split, so an encoded '&' or '=' stays part of the text.
            if (!platform::db::PercentDecode(pair.substr(0, eq), name) ||
                !platform::db::PercentDecode(eq == std::string_view::npos ? "" : pair.substr(eq + 1), value))
                return Error(res, 400, "malformed query");
            if (name != "orderBy" && name != "limitToLast" && name != "print" && name != rest::kAuthParam)
                return Error(res, 400, fmt::format("unsupported query parameter '{}'", name.substr(0, 40)));
            if (!params.emplace(name, value).second) return Error(res, 400, "repeated query parameter");
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    bool silent = false;
    if (auto it = params.find("print"); it != params.end()) {
        if (it->second != "silent") return Error(res, 400, "print must be silent");
        silent = true;
    }
    std::optional<std::string> orderBy;
    long long limit = 0;
    if (auto it = params.find("orderBy"); it != params.end()) {
        // The decoded value must carry its own quotes: "score" in quotes passes, a bare score is
        // not JSON.
        auto parsed = ParseJson(it->second, {.maxBytes = 4096, .maxDepth = 1});
        if (!parsed.value || !parsed.value->IsString()) return Error(res, 400, "orderBy must be a JSON-quoted child name");
        if (!platform::db::IsValidKey(*parsed.value->AsString())) return Error(res, 400, "orderBy is not a valid key");
        orderBy = *parsed.value->AsString();
    }
    if (auto it = params.find("limitToLast"); it != params.end()) {
        if (!orderBy) return Error(res, 400, "limitToLast needs orderBy");
        if (!ParseInt(it->second, limit) || limit < 1 || limit > kMaxQueryLimit)
            return Error(res, 400, fmt::format("limitToLast must be 1 to {}", kMaxQueryLimit));
    }
    const bool hasIfMatch = req.has_header(std::string(rest::kIfMatchHeader));
    const std::string ifMatch = req.get_header_value(std::string(rest::kIfMatchHeader));
    // Silent turns only a 200 into an empty 204; errors and the 412 below don't pass through here
    // and keep their bodies.
    auto answer = [&](int status, const Value& value) {
        if (silent && status == 200) {
            res.status = 204;
            return;
        }
        Reply(res, status, CanonicalJson(value));
    };

    if (method == "GET") {
        if (hasIfMatch) return Error(res, 400, "if-match is for writes");
        auto read = orderBy ? store_->Query(t.path, *orderBy, static_cast<int>(limit)) : store_->Read(t.path);
        if (!read.ok) return Error(res, 500, read.error);
        // The tag is computed from the value being returned, so for a query it is the tag of the
        // result, not of the whole node.
        if (req.get_header_value(std::string(rest::kEtagRequestHeader)) == "true")
            res.set_header(std::string(rest::kEtagHeader), EntityTag(read.value));
        return answer(200, read.value);
    }

    if (orderBy) return Error(res, 400, "queries are for reads");
    // DELETE leaves this as a default Value and then follows the same path as PUT, just as reset
    // clears the root with Value().
    Value value;
    if (method == "PUT") {
        if (req.body.size() > options_.maxBody) return Error(res, 413, "request body too large");
        auto parsed = ParseJson(req.body, {.maxBytes = options_.maxBody});
        if (!parsed.value) return Error(res, 400, parsed.error);
        if (auto problem = WriteProblem(*parsed.value, {.maxBytes = options_.maxBody}); !problem.empty())
            return Error(res, 400, problem);
        value = std::move(*parsed.value);
    }
    // Checked after the body, so a malformed body gets 400 even at a protected path. Without rules
    // no write is refused here.
    if (options_.rules && !options_.rules->Allows(t.path)) return Error(res, 401, "Permission denied");

    platform::db::StoreWrite written;
    if (hasIfMatch) {
        // The etag fault starts as a mismatch, so even a matching tag is refused and the client
        // has to take its retry path.
        bool mismatch = etagFault;
        // The tag is compared inside the update, against the value about to be replaced; nullopt
        // declines the write, and `mismatch` carries the reason out of the callback.
        written = store_->Update(t.path, [&](const Value& current) -> std::optional<Value> {
            if (mismatch || EntityTag(current) != ifMatch) {
                mismatch = true;
                return std::nullopt;
            }
            return value;
        });
        if (written.ok && mismatch) {
            res.set_header(std::string(rest::kEtagHeader), EntityTag(written.before));
            return Reply(res, 412, CanonicalJson(written.before));
        }
    } else {
        written = store_->Write(t.path, value);
    }
    if (!written.ok) return Error(res, 500, written.error);
    return answer(200, written.after);
}

void Emulator::HandleHook(const httplib::Request& req, httplib::Response& res, const std::string& hook) {
    auto body = [&]() -> std::optional<Value> {
        auto parsed = ParseJson(req.body, {.maxBytes = options_.maxBody});
        if (!parsed.value) Error(res, 400, parsed.error);
        return parsed.value;
    };
    const std::string& m = req.method;
    if (hook == "reset" && m == "POST") {
        // Also empties barriers_, which is why it isn't cleared with the other lists below.
        ReleaseAll();
        {
            std::lock_guard data(dataMutex_);
            auto cleared = store_->Write(Path::Root(), Value());
            if (!cleared.ok) return Error(res, 500, cleared.error);
        }
        std::lock_guard lock(hookMutex_);
        faults_.clear();
        // Only the log in memory restarts; lines already in the request log file stay.
        log_.clear();
        nextSeq_ = 1;
        return Reply(res, 200, "{}");
    }
    if (hook == "seed" && m == "PUT") {
        auto value = body();
        if (!value) return;
        if (auto problem = WriteProblem(*value, {.maxBytes = options_.maxBody}); !problem.empty())
            return Error(res, 400, problem);
        // The write rules aren't consulted, so a seed can fill nodes that clients may not write.
        std::lock_guard data(dataMutex_);
        auto written = store_->Write(Path::Root(), *value);
        if (!written.ok) return Error(res, 500, written.error);
        return Reply(res, 200, CanonicalJson(written.after));
    }
    if (hook == "dump" && m == "GET") {
        std::lock_guard data(dataMutex_);
        auto read = store_->Read(Path::Root());
        if (!read.ok) return Error(res, 500, read.error);
        return Reply(res, 200, CanonicalJson(read.value));
    }
    if (hook == "log" && m == "GET") {
        std::lock_guard lock(hookMutex_);
        auto entries = log_;
        // Record appends when a request ends: if 1 hangs while 2 is answered, log_ holds 2 before
        // 1.
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
        platform::db::Array out;
        for (const auto& e : entries) out.push_back(e.Json());
        return Reply(res, 200, CanonicalJson(Value(std::move(out))));
    }
    if (hook == "fault" && m == "POST") {
        auto value = body();
        if (!value) return;
        Fault f;
        std::string error;
        if (!value->IsObject() || !Member(*value, "method", f.method, error) || !Member(*value, "path", f.path, error) ||
            !Member(*value, "prefix", f.prefix, error) || !Member(*value, "count", f.count, error) ||
            !Member(*value, "action", f.action, error) || !Member(*value, "status", f.status, error) ||
            !Member(*value, "delayMs", f.delayMs, error))
            return Error(res, 400, error.empty() ? "fault must be an object" : error);
        // Keep in step with Handle, which acts on delay and hang, and HandleData, which acts on
        // the others.
        static const std::set<std::string> actions{"status", "delay", "hang", "drop", "garbage", "oversize", "etag"};
        if (!actions.count(f.action)) return Error(res, 400, "unknown fault action");
        // TakeFault removes a fault when its count drops to exactly 0, so a count of 0 would go to
        // -1 and stay.
        if (f.count < 1 || f.status < 100 || f.status > 599 || f.delayMs < 0 || f.delayMs > 600000)
            return Error(res, 400, "fault count, status or delayMs out of range");
        if (!f.path.empty()) f.path = NodeForm(f.path);
        if (!f.prefix.empty()) f.prefix = NodeForm(f.prefix);
        std::lock_guard lock(hookMutex_);
        faults_.push_back(std::move(f));
        return Reply(res, 200, "{}");
    }
    if (hook == "barrier" && m == "POST") {
        auto value = body();
        if (!value) return;
        auto b = std::make_shared<Barrier>();
        int timeoutMs = 5000;
        std::string error;
        if (!value->IsObject() || !Member(*value, "method", b->method, error) ||
            !Member(*value, "path", b->path, error) || !Member(*value, "parties", b->parties, error) ||
            !Member(*value, "timeoutMs", timeoutMs, error))
            return Error(res, 400, error.empty() ? "barrier must be an object" : error);
        // Each held request occupies a worker thread, and main gives the server 32, so a barrier
        // of 16 leaves room for others.
        if (b->path.empty() || b->parties < 1 || b->parties > 16 || timeoutMs < 1 || timeoutMs > 60000)
            return Error(res, 400, "barrier needs a path, 1 to 16 parties and timeoutMs up to 60000");
        b->path = NodeForm(b->path);
        // The clock starts when the barrier is set, not at the first arrival. A request that comes
        // after it has run out lets the barrier go at once.
        b->expires = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        std::lock_guard lock(hookMutex_);
        barriers_.push_back(std::move(b));
        return Reply(res, 200, "{}");
    }
    if (hook == "release" && m == "POST") {
        ReleaseAll();
        return Reply(res, 200, "{}");
    }
    return Error(res, 404, "unknown test hook");
}

// The oldest matching fault wins, and an empty field matches anything. With count 2 it serves two
// requests and is gone for the third.
std::optional<Emulator::Fault> Emulator::TakeFault(const std::string& method, const std::string& node) {
    std::lock_guard lock(hookMutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (!it->method.empty() && it->method != method) continue;
        if (!it->path.empty() && it->path != node) continue;
        if (!it->prefix.empty() && node.rfind(it->prefix, 0) != 0) continue;
        Fault f = *it;
        if (--it->count == 0) faults_.erase(it);
        return f;
    }
    return std::nullopt;
}

std::shared_ptr<Emulator::Barrier> Emulator::WaitAtBarrier(const std::string& method, const std::string& node,
                                                           int& turn) {
    std::unique_lock lock(hookMutex_);
    std::shared_ptr<Barrier> b;
    for (auto& candidate : barriers_) {
        if (!candidate->released && candidate->path == node && (candidate->method.empty() || candidate->method == method)) {
            b = candidate;
            break;
        }
    }
    if (!b) return nullptr;
    // The first to arrive gets turn 0. The last party doesn't wait but releases the others, so a
    // barrier for 1 party holds nobody.
    turn = b->arrived++;
    if (b->arrived >= b->parties) {
        LetGo(b);
    } else if (!hookWake_.wait_until(lock, b->expires, [&] { return b->released; })) {
        // A mistaken test must fail rather than hang: let go of what arrived and say so.
        LetGo(b);
        // Only one waiter gets here, as the others find `released` set when their wait ends. The
        // entry is pushed directly because Record would lock hookMutex_ again and deadlock, so it
        // doesn't reach the log file. The message sits in the query field.
        log_.push_back({nextSeq_++, "BARRIER", b->path, fmt::format("timed out with {} of {}", b->arrived, b->parties),
                        "", 0, 0});
    }
    // LetGo has dropped the barrier from barriers_; this pointer keeps it alive while Handle goes
    // by nextTurn.
    return b;
}

void Emulator::Hang() {
    std::unique_lock lock(hookMutex_);
    // Barriers share hookWake_, so the remembered number tells a ReleaseAll from the release of a
    // single barrier.
    const auto generation = releaseGeneration_;
    hookWake_.wait_for(lock, kHangLimit, [&] { return releaseGeneration_ != generation; });
}

Value Emulator::LogEntry::Json() const {
    return Value(Object{{"seq", Value(static_cast<std::int64_t>(seq))},
                        {"method", Value(method)},
                        {"path", Value(path)},
                        {"query", Value(query)},
                        {"ifMatch", Value(ifMatch)},
                        {"status", Value(status)},
                        {"ms", Value(static_cast<std::int64_t>(ms))}});
}

void Emulator::Record(LogEntry entry) {
    std::lock_guard lock(hookMutex_);
    // Written under the lock so that lines of two requests don't mix; they stand in order of
    // completion, not of seq. endl flushes each line, so the file can be read while the server
    // runs.
    if (logFile_) logFile_ << CanonicalJson(entry.Json()) << std::endl;
    log_.push_back(std::move(entry));
}

}  // namespace dbserver
