/*
 * Answers database requests from a tree store in a local file. The first request opens the store,
 * and later ones fetch it through Store(), which also plants the seed in an empty store. Store
 * failures become a DbStatus: Unavailable when it never opened, ServerError when an operation on
 * the open store failed. Store() keeps its outcome in members without locking, so requests must
 * come from one thread at a time.
 */
#include "platform/db/EmbeddedBackend.h"

#include "platform/db/ValueJson.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace platform::db {
namespace {

constexpr std::size_t kMaxSeedBytes = 16u << 20;

Snapshot SnapshotOf(const Value& v) { return Snapshot::Of(v); }

}  // namespace

std::optional<Value> LoadSeed(const std::filesystem::path& file, std::string& error) {
    // With an error_code a missing file comes back as a message instead of an exception. The size
    // is tested before reading, so an oversized file is not loaded into memory.
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = fmt::format("cannot read seed {}: {}", file.string(), ec.message());
        return std::nullopt;
    }
    if (size > kMaxSeedBytes) {
        error = fmt::format("seed {} is over {} bytes", file.string(), kMaxSeedBytes);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open lands here too, because the stream is then already in its failed state.
    if (!in) {
        error = fmt::format("cannot read seed {}", file.string());
        return std::nullopt;
    }
    auto parsed = ParseJson(text.str(), {.maxBytes = kMaxSeedBytes});
    if (!parsed.value) {
        error = fmt::format("seed {}: {}", file.string(), parsed.error);
        return std::nullopt;
    }
    // Being valid JSON is not enough: the tree must also pass the check for writes, with the
    // seed's own size limit.
    if (auto problem = WriteProblem(*parsed.value, {.maxBytes = kMaxSeedBytes}); !problem.empty()) {
        error = fmt::format("seed {}: {}", file.string(), problem);
        return std::nullopt;
    }
    return parsed.value;
}

EmbeddedBackend::EmbeddedBackend(Options options) : options_(std::move(options)) {}

TreeStore* EmbeddedBackend::Store() {
    // tried_ is set before the opening starts, so a failure is final for this object: later
    // requests get null and the kept openError_, with no second attempt and no second log line.
    if (tried_) return store_.get();
    tried_ = true;
    std::error_code ec;
    std::filesystem::create_directories(options_.dataFolder, ec);
    store_ = TreeStore::OpenShared(options_.dataFolder / kFileName, openError_);
    if (!store_) {
        engine::LogError("platform.db: embedded database unavailable: {}", openError_);
        return nullptr;
    }
    if (!options_.seedFile.empty()) {
        std::string error;
        auto seed = LoadSeed(options_.seedFile, error);
        if (!seed) {
            engine::LogError("platform.db: {}; the store starts without it", error);
        } else {
            // Only an empty store takes the seed, checked in the same transaction as the write.
            auto seeded = store_->Update(Path::Root(), [&](const Value& current) -> std::optional<Value> {
                if (!current.IsNull()) return std::nullopt;
                return *seed;
            });
            if (!seeded.ok) engine::LogError("platform.db: writing the seed failed: {}", seeded.error);
        }
    }
    return store_.get();
}

ReadResult EmbeddedBackend::Read(const Path& path) {
    auto* store = Store();
    if (!store) return {DbStatus::Unavailable, {}, openError_};
    auto read = store->Read(path);
    if (!read.ok) return {DbStatus::ServerError, {}, read.error};
    return {DbStatus::Ok, SnapshotOf(read.value), {}};
}

ReadResult EmbeddedBackend::Query(const Path& path, const QueryOptions& options) {
    auto* store = Store();
    if (!store) return {DbStatus::Unavailable, {}, openError_};
    auto read = store->Query(path, options.orderByChild, options.limitToLast);
    if (!read.ok) return {DbStatus::ServerError, {}, read.error};
    return {DbStatus::Ok, SnapshotOf(read.value), {}};
}

WriteResult EmbeddedBackend::Write(const Path& path, const Value& value) {
    auto* store = Store();
    if (!store) return {DbStatus::Unavailable, openError_};
    auto written = store->Write(path, value);
    if (!written.ok) return {DbStatus::ServerError, written.error};
    return {DbStatus::Ok, {}};
}

TxnResult EmbeddedBackend::Transact(const Path& path, const TxnFunction& function) {
    TxnResult result;
    result.attempts = 1;
    auto* store = Store();
    if (!store) {
        result.status = DbStatus::Unavailable;
        result.detail = openError_;
        return result;
    }
    // Inside the store's immediate transaction nobody can write in between: one attempt, no race.
    TxnStep step;
    // The callback's return only says write or don't write. Keeping the step outside lets the code
    // below tell a failed function from one that chose to change nothing, as both return none
    // here.
    auto outcome = store->Update(path, [&](const Value& current) -> std::optional<Value> {
        step = RunTxnFunction(function, current);
        if (step.kind != TxnStep::Kind::Write) return std::nullopt;
        return step.next;
    });
    // The store's failure is tested first, because the step may then describe a write that was not
    // kept.
    if (!outcome.ok) {
        result.status = DbStatus::ServerError;
        result.detail = outcome.error;
        return result;
    }
    if (step.kind == TxnStep::Kind::Failed) {
        result.status = DbStatus::InvalidValue;
        result.detail = step.detail;
        return result;
    }
    // A function that turns 4 into 5 gives committed true, before 4 and after 5.
    result.committed = outcome.written;
    result.before = SnapshotOf(outcome.before);
    result.after = SnapshotOf(outcome.after);
    return result;
}

}  // namespace platform::db
