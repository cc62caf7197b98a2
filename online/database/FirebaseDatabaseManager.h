#pragma once
// The game's one client of the hosted realtime database. Every online feature (arena, ban list,
// version record, profiles, leaderboard, gift codes, backups) sends its requests through it.
//
// Each request is one timed sequence on the persistent client object: it starts the platform's
// request, waits (checked once a frame) until the request's task has ended however it ended, and
// calls the caller back on the main thread. The returned handle lets a caller stop the wait
// (StopProcess): the request still runs to its end, but its callback never comes. The client never
// shows anything; callers switch the busy overlay themselves.
//
// A failed read is not an absent node: the read callback gets the platform's status beside the
// snapshot, and a caller that takes a failure for "nothing stored" overwrites what is stored.
#include <functional>
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Waits.h"
#include "platform/db/DbTypes.h"
#include "platform/db/Path.h"
#include "platform/task/Task.h"

namespace platform::db {
class DbClient;
}

// Keeps a timed sequence waiting while its platform task is neither completed, faulted nor
// cancelled.
template <typename T>
class WaitTask : public engine::CustomWait {
public:
    explicit WaitTask(platform::Task<T> t) : task(std::move(t)) {}
    bool keepWaiting() override { return !task.Done(); }

    platform::Task<T> task;
};

// What a read hands back: a snapshot (which may say the node is absent) only when the read
// succeeded; none when the device was offline or the request failed.
struct DatabaseRead {
    platform::db::DbStatus status = platform::db::DbStatus::Ok;
    std::optional<platform::db::Snapshot> snapshot;
    std::string detail;

    bool Failed() const { return !snapshot.has_value(); }
    // Read, and the node holds a value.
    bool Exists() const { return snapshot && snapshot->exists; }
    // Read, and there is no such node.
    bool Absent() const { return snapshot && !snapshot->exists; }
};

class FirebaseDatabaseManager : public engine::Behaviour {
public:
    using ReadCallback = std::function<void(const DatabaseRead&)>;
    using DoneCallback = std::function<void(bool)>;

    static constexpr const char* kObjectName = "FirebaseDatabase-System";

    // The game's client: the object named kObjectName that the start-up hook makes. None before
    // start-up.
    static inline engine::Ref<FirebaseDatabaseManager> Instance;

    // The platform's database of this run, which the game's client takes when it is created; it
    // must outlive the binding.
    static void Bind(platform::db::DbClient& client);
    static void Unbind();
    // Start-up hook: makes the game's client object once.
    static void Init();

    // Every operation below works on the game's client. Without one it does nothing, returns no
    // handle and never calls back. Every callback is optional.
    //
    // Reads: offline, the callback gets no snapshot before the call returns; otherwise once the
    // read has ended.
    static engine::Coroutine DownloadDatabase(const platform::db::Path& path, ReadCallback callback);
    static engine::Coroutine DownloadQuery(const platform::db::Path& path, const platform::db::QueryOptions& query,
                                           ReadCallback callback);
    // Writes and removals: true when the request succeeded; false when it failed or was
    // cancelled. No reachability test: they are sent in any case.
    static engine::Coroutine UploadDatabaseJson(const platform::db::Path& path, std::string json,
                                                DoneCallback callback);
    // A null value removes the node.
    static engine::Coroutine UploadDatabase(const platform::db::Path& path, platform::db::Value value,
                                            DoneCallback callback);
    static engine::Coroutine DeleteDatabase(const platform::db::Path& path, DoneCallback callback);
    // True when the transaction ran and the node holds a value afterwards; false when it failed,
    // was cancelled, or left the node absent. The function must be pure (it may run again on a
    // newer value).
    static engine::Coroutine RunTransaction(const platform::db::Path& path, platform::db::TxnFunction function,
                                            DoneCallback callback);
    // Takes the node once: a transaction that replaces its value with none. Only the caller whose
    // transaction committed over a value gets that value; every other caller gets an absent
    // snapshot, and a failure gets none.
    static engine::Coroutine TakeDatabase(const platform::db::Path& path, ReadCallback callback);
    // Ends that wait without a callback; an empty or finished handle does nothing.
    static void StopProcess(const engine::Coroutine& handle);

    // The same requests on this client (a simulated device in tests carries its own).
    engine::Coroutine Read(const platform::db::Path& path, ReadCallback callback);
    engine::Coroutine Query(const platform::db::Path& path, const platform::db::QueryOptions& query,
                            ReadCallback callback);
    engine::Coroutine WriteJson(const platform::db::Path& path, std::string json, DoneCallback callback);
    engine::Coroutine Write(const platform::db::Path& path, platform::db::Value value, DoneCallback callback);
    engine::Coroutine Remove(const platform::db::Path& path, DoneCallback callback);
    engine::Coroutine Transact(const platform::db::Path& path, platform::db::TxnFunction function,
                               DoneCallback callback);
    engine::Coroutine Take(const platform::db::Path& path, ReadCallback callback);
    void Stop(const engine::Coroutine& handle);

    // The platform's database this client talks to; the game's client takes the bound one.
    platform::db::DbClient* firebaseDatabase = nullptr;
    // Whether the device can reach the internet; empty asks ServiceManager::IsOnline.
    std::function<bool()> reachable;

    void Awake() override;
    void OnDestroy() override;

private:
    bool Reachable() const;
    engine::Routine IEDownloadQuery(platform::db::Path path, std::optional<platform::db::QueryOptions> query,
                                    ReadCallback callback);
    // Writes, removals and transactions: the request is started inside the call, before the
    // sequence begins to wait.
    engine::Routine IEUpload(platform::Task<platform::db::WriteResult> task, DoneCallback callback);
    engine::Routine IERuntransaction(platform::Task<platform::db::TxnResult> task, DoneCallback callback);
    engine::Routine IETake(platform::Task<platform::db::TxnResult> task, ReadCallback callback);

    bool duplicate_ = false;
};
