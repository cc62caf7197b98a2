/*
 * Sends reads, writes, removals and transactions to the platform's database and turns the end of
 * each task into a callback. Bind stores the database and the named object takes it in Awake, so
 * Bind has to come before that object is made. The static calls forward to that object's methods,
 * which start a sequence that waits for the task and then reports. Reads test reachability and
 * start their request inside the sequence; the others start it first and only wait there. Without
 * a database the sequence still runs and ends as a failure.
 */
#include "online/database/FirebaseDatabaseManager.h"

#include "core/startup/PersistentInstance.h"
#include "core/startup/VersionChecker.h"
#include "online/account/GameVersion.h"
#include "engine/object/GameObject.h"
#include "online/user/ServiceManager.h"
#include "platform/db/DbClient.h"

namespace {

using platform::db::DbStatus;
using platform::db::Path;
using platform::db::QueryOptions;
using platform::db::TxnResult;
using platform::db::Value;
using platform::db::WriteResult;

// Kept outside the class so that it can be set before a client object exists; not owned here.
platform::db::DbClient* bound = nullptr;

// Leaves the snapshot empty, which is what makes Failed() true; Exists() and Absent() are then
// both false.
DatabaseRead Failure(DbStatus status, std::string detail) {
    DatabaseRead read;
    read.status = status;
    read.detail = std::move(detail);
    return read;
}

// A task that ended any other way than completed (cancelled, or never started for want of a
// client) is a failure too.
template <typename Result>
std::optional<Result> Completed(const platform::Task<Result>& task) {
    // The wait ends on a faulted or cancelled task too, so Result is asked for only once
    // completion is confirmed.
    if (!task.IsCompleted()) return std::nullopt;
    return task.Result();
}

}  // namespace

void FirebaseDatabaseManager::Bind(platform::db::DbClient& client) { bound = &client; }

void FirebaseDatabaseManager::Unbind() {
    // Compared before `bound` is cleared: a client that was given another database keeps it.
    if (FirebaseDatabaseManager* manager = Instance.Get(); manager && manager->firebaseDatabase == bound)
        manager->firebaseDatabase = nullptr;
    bound = nullptr;
}

void FirebaseDatabaseManager::Init() {
    if (Instance) return;
    engine::GameObject::Create(kObjectName).AddComponent<FirebaseDatabaseManager>();
    // With the client in place the start-up update check has its version record to ask.
    VersionChecker::getVersion = [](VersionChecker::VersionCallback callback) {
        GameVersion::GetVersion(std::move(callback));
    };
}

void FirebaseDatabaseManager::Awake() {
    // Only the object the start-up hook names is the game's client; a simulated device in a test
    // carries the component under another name, with a database of its own.
    if (gameObject().name != kObjectName) return;
    // A second object of the same name is marked and gets no database, and its OnDestroy leaves
    // the first one's Instance alone.
    if (!ClaimPersistentInstance(Instance, *this)) {
        duplicate_ = true;
        return;
    }
    // Null when nothing is bound yet; a later Bind does not reach an object already awake.
    firebaseDatabase = bound;
    if (firebaseDatabase) {
        firebaseDatabase->SetPersistence(false);
        firebaseDatabase->GoOnline();
    }
}

void FirebaseDatabaseManager::OnDestroy() {
    // A simulated device is not marked as a duplicate, yet it never claimed Instance; the
    // comparison keeps its destruction from clearing the game's client.
    if (!duplicate_ && Instance.Get() == this) Instance = nullptr;
}

bool FirebaseDatabaseManager::Reachable() const { return reachable ? reachable() : ServiceManager::IsOnline(); }

// --- the game's client --------------------------------------------------------------------------

engine::Coroutine FirebaseDatabaseManager::DownloadDatabase(const Path& path, ReadCallback callback) {
    // Instance is empty before Init and after the object is destroyed; the caller then gets an
    // empty handle and must not count on an answer.
    FirebaseDatabaseManager* m = Instance.Get();
    return m ? m->Read(path, std::move(callback)) : engine::Coroutine{};
}

engine::Coroutine FirebaseDatabaseManager::DownloadQuery(const Path& path, const QueryOptions& query,
                                                         ReadCallback callback) {
    FirebaseDatabaseManager* m = Instance.Get();
    return m ? m->Query(path, query, std::move(callback)) : engine::Coroutine{};
}

engine::Coroutine FirebaseDatabaseManager::UploadDatabaseJson(const Path& path, std::string json,
                                                              DoneCallback callback) {
    FirebaseDatabaseManager* m = Instance.Get();
    return m ? m->WriteJson(path, std::move(json), std::move(callback)) : engine::Coroutine{};
}

engine::Coroutine FirebaseDatabaseManager::UploadDatabase(const Path& path, Value value, DoneCallback callback) {
    FirebaseDatabaseManager* m = Instance.Get();
    return m ? m->Write(path, std::move(value), std::move(callback)) : engine::Coroutine{};
}

engine::Coroutine FirebaseDatabaseManager::DeleteDatabase(const Path& path, DoneCallback callback) {
    FirebaseDatabaseManager* m = Instance.Get();
    return m ? m->Remove(path, std::move(callback)) : engine::Coroutine{};
}

engine::Coroutine FirebaseDatabaseManager::RunTransaction(const Path& path, platform::db::TxnFunction function,
                                                          DoneCallback callback) {
    FirebaseDatabaseManager* m = Instance.Get();
    return m ? m->Transact(path, std::move(function), std::move(callback)) : engine::Coroutine{};
}

engine::Coroutine FirebaseDatabaseManager::TakeDatabase(const Path& path, ReadCallback callback) {
    FirebaseDatabaseManager* m = Instance.Get();
    return m ? m->Take(path, std::move(callback)) : engine::Coroutine{};
}

void FirebaseDatabaseManager::StopProcess(const engine::Coroutine& handle) {
    if (FirebaseDatabaseManager* m = Instance.Get()) m->Stop(handle);
}

// --- one client -----------------------------------------------------------------------------------

engine::Coroutine FirebaseDatabaseManager::Read(const Path& path, ReadCallback callback) {
    return StartCoroutine(IEDownloadQuery(path, std::nullopt, std::move(callback)));
}

engine::Coroutine FirebaseDatabaseManager::Query(const Path& path, const QueryOptions& query, ReadCallback callback) {
    return StartCoroutine(IEDownloadQuery(path, query, std::move(callback)));
}

engine::Coroutine FirebaseDatabaseManager::WriteJson(const Path& path, std::string json, DoneCallback callback) {
    // The request starts before the sequence does, so stopping the handle cannot hold the write
    // back. Without a database this stays a default task, which is reported as false.
    platform::Task<WriteResult> task;
    if (firebaseDatabase) task = firebaseDatabase->WriteJsonTask(path, std::move(json));
    return StartCoroutine(IEUpload(std::move(task), std::move(callback)));
}

engine::Coroutine FirebaseDatabaseManager::Write(const Path& path, Value value, DoneCallback callback) {
    platform::Task<WriteResult> task;
    if (firebaseDatabase) task = firebaseDatabase->WriteTask(path, std::move(value));
    return StartCoroutine(IEUpload(std::move(task), std::move(callback)));
}

engine::Coroutine FirebaseDatabaseManager::Remove(const Path& path, DoneCallback callback) {
    platform::Task<WriteResult> task;
    if (firebaseDatabase) task = firebaseDatabase->RemoveTask(path);
    return StartCoroutine(IEUpload(std::move(task), std::move(callback)));
}

engine::Coroutine FirebaseDatabaseManager::Transact(const Path& path, platform::db::TxnFunction function,
                                                    DoneCallback callback) {
    platform::Task<TxnResult> task;
    if (firebaseDatabase) task = firebaseDatabase->TransactTask(path, std::move(function));
    return StartCoroutine(IERuntransaction(std::move(task), std::move(callback)));
}

engine::Coroutine FirebaseDatabaseManager::Take(const Path& path, ReadCallback callback) {
    // When two callers take a node that holds 5, the first commit has 5 before it and the second
    // finds the node absent. IETake tells them apart by that.
    platform::Task<TxnResult> task;
    if (firebaseDatabase) {
        // Pure: an absent node stays absent (nothing written), a present one becomes absent.
        task = firebaseDatabase->TransactTask(path, [](const Value&) -> std::optional<Value> { return Value(); });
    }
    return StartCoroutine(IETake(std::move(task), std::move(callback)));
}

void FirebaseDatabaseManager::Stop(const engine::Coroutine& handle) {
    if (handle) StopCoroutine(handle);
}

// Path and query are taken by value: the sequence outlives the call, and a reference to the
// caller's object could dangle after the first wait.
engine::Routine FirebaseDatabaseManager::IEDownloadQuery(Path path, std::optional<QueryOptions> query,
                                                         ReadCallback callback) {
    // Being offline ends here before a request is made, and the caller sees Failed() rather than
    // an absent node.
    if (!Reachable()) {
        if (callback) callback(Failure(DbStatus::Network, "offline"));
        co_return;
    }
    platform::Task<platform::db::ReadResult> task;
    if (firebaseDatabase) task = query ? firebaseDatabase->QueryTask(path, *query) : firebaseDatabase->ReadTask(path);
    // `wait` lives in the sequence's own frame, so its task is still there to be read after the
    // wait.
    WaitTask wait(std::move(task));
    co_await engine::WaitCustom(wait);
    if (!callback) co_return;
    const auto result = Completed(wait.task);
    if (!result) {
        // The pointer is read after the wait: a database unbound meanwhile gives Unavailable,
        // while a task that faulted with the database still set gives Network.
        callback(Failure(firebaseDatabase ? DbStatus::Network : DbStatus::Unavailable, "request did not complete"));
        co_return;
    }
    if (result->status != DbStatus::Ok) {
        callback(Failure(result->status, result->detail));
        co_return;
    }
    DatabaseRead read;
    // The status stays Ok for an absent node as well; the snapshot's own `exists` tells the two
    // apart.
    read.snapshot = result->snapshot;
    callback(read);
}

engine::Routine FirebaseDatabaseManager::IEUpload(platform::Task<WriteResult> task, DoneCallback callback) {
    WaitTask wait(std::move(task));
    co_await engine::WaitCustom(wait);
    const auto result = Completed(wait.task);
    // An empty result and a status other than Ok both give false, so the caller learns that it
    // failed but not why.
    if (callback) callback(result && result->status == DbStatus::Ok);
}

engine::Routine FirebaseDatabaseManager::IERuntransaction(platform::Task<TxnResult> task, DoneCallback callback) {
    WaitTask wait(std::move(task));
    co_await engine::WaitCustom(wait);
    const auto result = Completed(wait.task);
    // Success alone is not enough: a function that turns 3 into null ends Ok with no value after
    // it, and the callback gets false.
    if (callback) callback(result && result->status == DbStatus::Ok && result->after.exists);
}

engine::Routine FirebaseDatabaseManager::IETake(platform::Task<TxnResult> task, ReadCallback callback) {
    WaitTask wait(std::move(task));
    co_await engine::WaitCustom(wait);
    if (!callback) co_return;
    const auto result = Completed(wait.task);
    if (!result || result->status != DbStatus::Ok) {
        // A task that did not complete is reported as Unavailable here, where a read that still
        // has its database would say Network.
        callback(Failure(result ? result->status : DbStatus::Unavailable, result ? result->detail : "not completed"));
        co_return;
    }
    DatabaseRead read;
    // Whoever committed over a value owns it; a transaction that found nothing wrote nothing.
    read.snapshot = result->committed && result->before.exists ? result->before : platform::db::Snapshot{};
    callback(read);
}
