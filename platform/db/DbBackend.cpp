/*
 * Names the database statuses and carries out one step of a transaction without letting an
 * exception escape. RunTxnFunction calls the caller's function on the current value, checks and
 * normalises what it returns, and reports whether to write, leave alone or fail.
 */
#include "platform/db/DbBackend.h"

#include "platform/db/ValueJson.h"

#include <fmt/format.h>

namespace platform::db {

std::string_view ToString(DbStatus status) {
    switch (status) {
        case DbStatus::Ok: return "Ok";
        case DbStatus::InvalidPath: return "InvalidPath";
        case DbStatus::InvalidValue: return "InvalidValue";
        case DbStatus::Network: return "Network";
        case DbStatus::Timeout: return "Timeout";
        case DbStatus::Denied: return "Denied";
        case DbStatus::ServerError: return "ServerError";
        case DbStatus::BadResponse: return "BadResponse";
        case DbStatus::Conflict: return "Conflict";
        case DbStatus::Unavailable: return "Unavailable";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new status lacks a name.
    return "?";
}

TxnStep RunTxnFunction(const TxnFunction& function, const Value& current) {
    TxnStep step;
    std::optional<Value> next;
    try {
        next = function(current);
    } catch (const std::exception& e) {
        step.kind = TxnStep::Kind::Failed;
        step.detail = fmt::format("transaction function threw: {}", e.what());
        return step;
    } catch (...) {
        step.kind = TxnStep::Kind::Failed;
        step.detail = "transaction function threw";
        return step;
    }
    // The step starts as NoChange, so an empty optional ends the transaction without a write and
    // without an error.
    if (!next) return step;  // aborted
    // Checked before normalising, so the problem reported is about the value as the function
    // returned it.
    if (auto problem = WriteProblem(*next); !problem.empty()) {
        step.kind = TxnStep::Kind::Failed;
        step.detail = problem;
        return step;
    }
    step.next = Normalise(*next);
    // Handing back what is already there writes nothing, so it cannot lose a race either.
    if (CanonicalJson(step.next) == CanonicalJson(current)) return step;
    step.kind = TxnStep::Kind::Write;
    return step;
}

}  // namespace platform::db
