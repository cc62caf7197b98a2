#pragma once
// The game's hosted realtime JSON database client.
//
// Requests run on the client's own worker strictly in start order (reads included), and each
// callback runs exactly once on the main thread, inside Pump(), in the first pump after its request
// finished: never inside the call that started it, not even for an invalid path. Platform Services
// calls Pump() once per frame from BeginFrame; tests call it themselves in a frame loop. A callback
// may start new requests; their answers come in a later pump.
#include "platform/db/DbBackend.h"
#include "platform/db/DbConfig.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Path.h"
#include "platform/task/MainThreadQueue.h"
#include "platform/task/Task.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

namespace platform::db {

class DbClient {
public:
    explicit DbClient(std::unique_ptr<DbBackend> backend);
    // The backend the config names; an unknown name or a REST address that isn't allowed gives a
    // client whose every request answers Unavailable (logged once).
    static std::unique_ptr<DbClient> Create(const DbConfig& config);
    // No new requests; the queued ones get up to 2 s, then the one in progress is interrupted. No
    // callback runs once destruction began, and tasks still running become Cancelled.
    ~DbClient();
    DbClient(const DbClient&) = delete;
    DbClient& operator=(const DbClient&) = delete;

    RequestId Read(const Path& path, ReadCallback callback);
    RequestId Query(const Path& path, const QueryOptions& options, ReadCallback callback);
    // The node becomes the parsed text.
    RequestId WriteJson(const Path& path, std::string json, WriteCallback callback);
    // A null value removes the node.
    RequestId Write(const Path& path, Value value, WriteCallback callback);
    // Ok also when the node was already absent.
    RequestId Remove(const Path& path, WriteCallback callback);
    RequestId Transact(const Path& path, TxnFunction function, TxnCallback callback);
    // Drops the callback and nothing else: the request still runs to its end. Unknown or already
    // delivered ids are ignored.
    void Cancel(RequestId id);
    // No request is waiting for its callback.
    bool Idle() const;

    // The same requests, answered through a task the pump completes in the frame the callback
    // would have run.
    Task<ReadResult> ReadTask(const Path& path);
    Task<ReadResult> QueryTask(const Path& path, const QueryOptions& options);
    Task<WriteResult> WriteJsonTask(const Path& path, std::string json);
    Task<WriteResult> WriteTask(const Path& path, Value value);
    Task<WriteResult> RemoveTask(const Path& path);
    Task<TxnResult> TransactTask(const Path& path, TxnFunction function);

    // Accepted for the online start-up's sake; the client keeps no offline cache and makes no
    // reachability test, so they do nothing.
    void SetPersistence(bool) {}
    void GoOnline() {}

    // Main thread, once per frame: runs the callbacks of finished requests in start order and
    // returns how many ran. With a deterministic backend it first waits (bounded) for every request
    // started before this call, so each answer lands exactly one frame after its request.
    std::size_t Pump();

private:
    // Runs on the worker and returns what the pump runs on the main thread.
    using Job = std::function<std::function<void()>(DbBackend&)>;
    using WorkerJob = std::function<void(DbBackend&)>;
    RequestId Submit(Job job);
    bool Finish(RequestId id);
    template <typename Result, typename Start>
    Task<Result> TaskFor(Start&& start);
    void WorkerLoop();

    std::unique_ptr<DbBackend> backend_;
    const bool deterministic_;
    const std::thread::id owner_;
    MainThreadQueue answers_;

    // Main-thread state.
    RequestId nextId_ = 1;
    std::uint64_t started_ = 0;
    std::set<RequestId> pending_;
    std::set<RequestId> cancelled_;
    std::unordered_map<RequestId, std::function<void()>> taskCancellers_;

    // Shared with the worker.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable progress_;
    std::deque<WorkerJob> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    bool abandon_ = false;
    std::uint64_t finished_ = 0;
    std::thread worker_;
};

}  // namespace platform::db
