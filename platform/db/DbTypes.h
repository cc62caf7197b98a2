#pragma once
// What database requests answer with.
#include "platform/db/Snapshot.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::db {

// Only Ok with an absent snapshot means "no such node"; every other status is a failure, and must
// never be taken for an absent node.
enum class DbStatus {
    Ok,
    InvalidPath,   // nothing sent: a segment broke the key rule
    InvalidValue,  // nothing sent: bad JSON text, a bad key in the value, too deep or too large
    Network,       // refused or dropped connection, TLS failure
    Timeout,       // connect, read or whole-request deadline passed
    Denied,        // 401 or 403
    ServerError,   // any other non-2xx (404 included: a missing database is not an absent node)
    BadResponse,   // a 2xx whose body isn't JSON or passes the response cap
    Conflict,      // transaction attempts exhausted; nothing written
    Unavailable,   // backend not configured, or its store couldn't open
};

std::string_view ToString(DbStatus status);

using RequestId = std::uint64_t;

struct QueryOptions {
    std::string orderByChild;  // one key
    int limitToLast = 0;       // 1 to 10000
};

struct ReadResult {
    DbStatus status = DbStatus::Ok;
    Snapshot snapshot;  // meaningful only when Ok
    std::string detail;
};

struct WriteResult {
    DbStatus status = DbStatus::Ok;
    std::string detail;
};

struct TxnResult {
    DbStatus status = DbStatus::Ok;
    bool committed = false;
    Snapshot before;  // the value the committing attempt saw
    Snapshot after;   // the value afterwards (the current one when nothing was written)
    int attempts = 0;
    std::string detail;
};

// Gets the current value (null when absent) and returns the new one, or none to abort. It runs on
// the client's worker and may run several times, so it must be pure: capture by value, touch no
// game or engine state.
using TxnFunction = std::function<std::optional<Value>(const Value& current)>;

using ReadCallback = std::function<void(const ReadResult&)>;
using WriteCallback = std::function<void(const WriteResult&)>;
using TxnCallback = std::function<void(const TxnResult&)>;

inline constexpr int kMaxQueryLimit = 10000;

// A result of any kind that carries only a failure.
template <typename Result>
Result FailedResult(DbStatus status, std::string detail) {
    Result r;
    r.status = status;
    r.detail = std::move(detail);
    return r;
}

}  // namespace platform::db
