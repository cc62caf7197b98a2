/*
 * Runs database requests on one worker thread and hands their answers back to the thread that
 * created the client. Each public request becomes a job in Submit; WorkerLoop takes jobs in order,
 * and the result is posted to answers_, from which Pump delivers it. The request bookkeeping
 * belongs to the owner thread and needs no lock, while the job queue and the worker's progress are
 * shared under mutex_. Callbacks depend on Pump being called regularly, and the Task variants are
 * wrappers over the callback ones.
 */
#include "platform/db/DbClient.h"

#include "platform/db/EmbeddedBackend.h"
#include "platform/db/RestBackend.h"
#include "platform/db/ValueJson.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <cassert>
#include <chrono>

namespace platform::db {
namespace {

// Answers every request with Unavailable, so a misconfigured game fails loudly but never crashes.
class UnavailableBackend : public DbBackend {
public:
    explicit UnavailableBackend(std::string why) : why_(std::move(why)) {}
    ReadResult Read(const Path&) override { return {DbStatus::Unavailable, {}, why_}; }
    ReadResult Query(const Path&, const QueryOptions&) override { return {DbStatus::Unavailable, {}, why_}; }
    WriteResult Write(const Path&, const Value&) override { return {DbStatus::Unavailable, why_}; }
    TxnResult Transact(const Path&, const TxnFunction&) override {
        return FailedResult<TxnResult>(DbStatus::Unavailable, why_);
    }

private:
    std::string why_;
};

template <typename Result>
Result BadPath(const Path& path) {
    return FailedResult<Result>(DbStatus::InvalidPath, fmt::format("invalid path: {}", path.Error()));
}

// A backend that throws must still answer, or the caller would wait for ever.
template <typename Result, typename Fn>
Result Guarded(Fn&& fn) {
    // The call runs on the worker thread, where an escaping exception would end the process. A
    // std::exception keeps its text in the result; anything else gets a general message.
    try {
        return fn();
    } catch (const std::exception& e) {
        return FailedResult<Result>(DbStatus::ServerError, fmt::format("internal error: {}", e.what()));
    } catch (...) {
        return FailedResult<Result>(DbStatus::ServerError, "internal error");
    }
}

constexpr auto kShutdownGrace = std::chrono::seconds(2);
// Upper limit on how long one deterministic Pump may block the owner thread.
constexpr auto kDeterministicWait = std::chrono::seconds(10);

}  // namespace

DbClient::DbClient(std::unique_ptr<DbBackend> backend)
    : backend_(std::move(backend)), deterministic_(backend_->Deterministic()), owner_(std::this_thread::get_id()) {
    worker_ = std::thread([this] { WorkerLoop(); });
}

std::unique_ptr<DbClient> DbClient::Create(const DbConfig& config) {
    std::unique_ptr<DbBackend> backend;
    if (config.backend == "embedded") {
        if (config.dataFolder.empty()) {
            engine::LogError("platform.db: the embedded database needs a data folder");
            backend = std::make_unique<UnavailableBackend>("embedded backend without a data folder");
        } else {
            backend = std::make_unique<EmbeddedBackend>(EmbeddedBackend::Options{
                .dataFolder = config.dataFolder, .seedFile = config.seedFile, .deterministic = config.deterministic});
        }
    } else if (config.backend == "rest") {
        std::string why;
        // On failure the reason left in why goes both to the log and into every later answer.
        backend = RestBackend::Create(config, why);
        if (!backend) {
            engine::LogError("platform.db: REST backend unavailable: {}", why);
            backend = std::make_unique<UnavailableBackend>(why);
        }
    } else {
        engine::LogError("platform.db: unknown db.backend '{}' (expected embedded or rest)", config.backend);
        backend = std::make_unique<UnavailableBackend>("unknown db.backend");
    }
    return std::make_unique<DbClient>(std::move(backend));
}

DbClient::~DbClient() {
    answers_.Close();
    // Tasks still open are cancelled here, so that code waiting on them is released instead of
    // waiting for an answer that no Pump will deliver.
    for (auto& [id, cancel] : taskCancellers_) cancel();
    bool drained;
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        // Queued jobs, such as writes just submitted, get the grace period to finish. The wait
        // releases the mutex, which the worker needs to take jobs and report progress.
        drained = progress_.wait_for(lock, kShutdownGrace, [this] { return jobs_.empty() && !busy_; });
        if (!drained) {
            abandon_ = true;
            // Jobs not yet started are dropped, so after the grace period at most the running
            // request remains.
            jobs_.clear();
        }
    }
    if (!drained) {
        engine::LogWarning("platform.db: client closed with a request still running; interrupting it");
        // Called without the mutex, since the worker needs it to record that its job has ended.
        backend_->Interrupt();
    }
    wake_.notify_all();
    // The join must come before the members are destroyed, because the worker uses the queue, the
    // mutex and the backend until it returns.
    worker_.join();
}

void DbClient::WorkerLoop() {
    for (;;) {
        WorkerJob job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // While stopping, jobs still queued are run first; the loop ends once the queue is
            // empty, or at once when abandon_ is set.
            if (abandon_ || jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        // Runs outside the lock, so a slow request doesn't block Submit on the owner thread.
        job(*backend_);
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
            // Counted only after the job has posted its answer, so a Pump that sees this count
            // also finds that answer in the queue.
            ++finished_;
        }
        progress_.notify_all();
    }
}

RequestId DbClient::Submit(Job job) {
    assert(std::this_thread::get_id() == owner_ && "DbClient is a main-thread object");
    const RequestId id = nextId_++;
    ++started_;
    // Registered before the job is queued, so the id is already known whenever its answer arrives.
    pending_.insert(id);
    {
        std::lock_guard lock(mutex_);
        // Two stages: this lambda runs on the worker and produces a closure holding the result,
        // then the posted lambda runs that closure on the owner thread, provided the request
        // wasn't cancelled.
        jobs_.push_back([this, id, job = std::move(job)](DbBackend& backend) {
            auto answer = job(backend);
            answers_.Post([this, id, answer = std::move(answer)] {
                if (Finish(id)) answer();
            });
        });
    }
    wake_.notify_one();
    return id;
}

bool DbClient::Finish(RequestId id) {
    pending_.erase(id);
    taskCancellers_.erase(id);
    // erase returns how many entries it removed: 0 means that the request was not cancelled and
    // its callback may run, 1 suppresses it.
    return cancelled_.erase(id) == 0;
}

namespace {

template <typename Result, typename Callback>
std::function<void()> Answer(Result result, const Callback& callback) {
    return [result = std::move(result), callback] {
        // A request may be made without a callback; calling an empty std::function would throw.
        if (callback) callback(result);
    };
}

}  // namespace

RequestId DbClient::Read(const Path& path, ReadCallback callback) {
    return Submit([path, callback = std::move(callback)](DbBackend& backend) {
        // A bad path is answered from the job rather than at the call, so failures arrive through
        // Pump in request order like other results.
        auto result = path.Valid() ? Guarded<ReadResult>([&] { return backend.Read(path); }) : BadPath<ReadResult>(path);
        return Answer(std::move(result), callback);
    });
}

RequestId DbClient::Query(const Path& path, const QueryOptions& options, ReadCallback callback) {
    return Submit([path, options, callback = std::move(callback)](DbBackend& backend) {
        ReadResult result;
        if (!path.Valid()) {
            result = BadPath<ReadResult>(path);
        } else if (auto problem = KeyProblem(options.orderByChild); !problem.empty()) {
            result = FailedResult<ReadResult>(DbStatus::InvalidPath, fmt::format("invalid orderByChild: {}", problem));
        } else if (options.limitToLast < 1 || options.limitToLast > kMaxQueryLimit) {
            result = FailedResult<ReadResult>(DbStatus::InvalidValue,
                                         fmt::format("limitToLast must be 1 to {}", kMaxQueryLimit));
        } else {
            result = Guarded<ReadResult>([&] { return backend.Query(path, options); });
        }
        return Answer(std::move(result), callback);
    });
}

RequestId DbClient::WriteJson(const Path& path, std::string json, WriteCallback callback) {
    return Submit([path, json = std::move(json), callback = std::move(callback)](DbBackend& backend) {
        WriteResult result;
        if (!path.Valid()) {
            result = BadPath<WriteResult>(path);
        } else if (auto parsed = ParseJson(json); !parsed.value) {
            result = FailedResult<WriteResult>(DbStatus::InvalidValue, parsed.error);
        } else if (auto problem = WriteProblem(*parsed.value); !problem.empty()) {
            result = FailedResult<WriteResult>(DbStatus::InvalidValue, problem);
        } else {
            result = Guarded<WriteResult>([&] { return backend.Write(path, *parsed.value); });
        }
        return Answer(std::move(result), callback);
    });
}

RequestId DbClient::Write(const Path& path, Value value, WriteCallback callback) {
    return Submit([path, value = std::move(value), callback = std::move(callback)](DbBackend& backend) {
        WriteResult result;
        if (!path.Valid()) {
            result = BadPath<WriteResult>(path);
        } else if (auto problem = WriteProblem(value); !problem.empty()) {
            result = FailedResult<WriteResult>(DbStatus::InvalidValue, problem);
        } else {
            result = Guarded<WriteResult>([&] { return backend.Write(path, value); });
        }
        return Answer(std::move(result), callback);
    });
}

// The default Value stands for null, which the backends treat as removal of the node.
RequestId DbClient::Remove(const Path& path, WriteCallback callback) { return Write(path, Value(), std::move(callback)); }

RequestId DbClient::Transact(const Path& path, TxnFunction function, TxnCallback callback) {
    return Submit([path, function = std::move(function), callback = std::move(callback)](DbBackend& backend) {
        TxnResult result;
        if (!path.Valid()) {
            result = BadPath<TxnResult>(path);
        } else if (!function) {
            result = FailedResult<TxnResult>(DbStatus::InvalidValue, "no transaction function");
        } else {
            // The function is handed over on the worker thread, so it must not touch state that
            // belongs to the owner thread without its own locking.
            result = Guarded<TxnResult>([&] { return backend.Transact(path, function); });
        }
        return Answer(std::move(result), callback);
    });
}

void DbClient::Cancel(RequestId id) {
    assert(std::this_thread::get_id() == owner_ && "DbClient is a main-thread object");
    // Only the callback is suppressed: a cancelled write can still reach the database. Ids no
    // longer pending are ignored, as nothing would ever remove them from cancelled_.
    if (pending_.count(id)) cancelled_.insert(id);
}

bool DbClient::Idle() const { return pending_.empty(); }

template <typename Result, typename Start>
Task<Result> DbClient::TaskFor(Start&& start) {
    TaskSource<Result> source;
    Task<Result> task = source.GetTask();
    const RequestId id = start([source](const Result& r) mutable { source.Complete(r); });
    // Registering after the start is early enough, since answers are delivered only by Pump on
    // this same thread. Finish removes the entry once the request is done, leaving the destructor
    // just the open tasks.
    taskCancellers_[id] = [source]() mutable { source.Cancel(); };
    return task;
}

Task<ReadResult> DbClient::ReadTask(const Path& path) {
    // Capturing by reference works because TaskFor calls the lambda before it returns, and the job
    // keeps its own copy of the path.
    return TaskFor<ReadResult>([&](ReadCallback cb) { return Read(path, std::move(cb)); });
}
Task<ReadResult> DbClient::QueryTask(const Path& path, const QueryOptions& options) {
    return TaskFor<ReadResult>([&](ReadCallback cb) { return Query(path, options, std::move(cb)); });
}
Task<WriteResult> DbClient::WriteJsonTask(const Path& path, std::string json) {
    return TaskFor<WriteResult>([&](WriteCallback cb) { return WriteJson(path, std::move(json), std::move(cb)); });
}
Task<WriteResult> DbClient::WriteTask(const Path& path, Value value) {
    return TaskFor<WriteResult>([&](WriteCallback cb) { return Write(path, std::move(value), std::move(cb)); });
}
Task<WriteResult> DbClient::RemoveTask(const Path& path) {
    return TaskFor<WriteResult>([&](WriteCallback cb) { return Remove(path, std::move(cb)); });
}
Task<TxnResult> DbClient::TransactTask(const Path& path, TxnFunction function) {
    return TaskFor<TxnResult>([&](TxnCallback cb) { return Transact(path, std::move(function), std::move(cb)); });
}

std::size_t DbClient::Pump() {
    assert(std::this_thread::get_id() == owner_ && "DbClient is a main-thread object");
    if (deterministic_) {
        // A snapshot of the requests made so far: with 5 started and 3 finished, this waits for
        // the last two. Requests that callbacks make during the drain are left to the next Pump.
        const std::uint64_t target = started_;
        // The lock ends with this block, before the drain, because a callback may call Submit,
        // which takes the same mutex.
        std::unique_lock lock(mutex_);
        if (!progress_.wait_for(lock, kDeterministicWait, [&] { return finished_ >= target; }))
            engine::LogWarningOnce("platform.db.deterministic",
                                   "platform.db: deterministic pump gave up waiting for the database");
    }
    return answers_.Drain();
}

}  // namespace platform::db
