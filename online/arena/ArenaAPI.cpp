/*
 * Runs the arena on the shared database: finding a room, posting a score, closing an expired room
 * and handing out its result. The single requests each read or write one node through ReadNode or
 * Request, which control the overlay and report a missing client as failure. The flows below chain
 * them through callbacks, each step starting only when the one before has answered. A player's
 * pointer (rank and room) is where the flows begin, and room -1 means it is in none. Handles of
 * most requests are kept in ctx.arena so CancelAllProcess can stop them.
 */
#include "online/arena/ArenaAPI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/language/LanguageManager.h"
#include "core/state/GameSetup.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "online/arena/ArenaSetup.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/database/OnlinePath.h"

namespace {

using platform::db::Object;
using platform::db::Path;
using platform::db::Value;

Path PlayersPath() { return Path::Fixed("ArenaVer3/playerDatas"); }

// Ranks come from records: clamped before they name a node.
Path RankPath(int rank) {
    return Path::Fixed("ArenaVer3/rankDatas").Child("Rank" + std::to_string(ArenaRecords::ClampRank(rank)));
}

// The room number is not clamped, so callers sort out -1 beforehand. Rank 2, if within the limits,
// and room 4 give "ArenaVer3/rankDatas/Rank2/rooms/Room4".
Path RoomPath(int rank, int room) { return RankPath(rank).Child("rooms").Child("Room" + std::to_string(room)); }

std::optional<Path> EntryPath(const std::string& id, int rank, int room) {
    // None when the id cannot name a child node; each caller tests this before it starts a
    // request.
    return OnlinePath::PlayerChild(RoomPath(rank, room).Child("playerDatas"), id);
}

std::optional<Path> ResultPath(const std::string& id, int rank, int room) {
    return OnlinePath::PlayerChild(RoomPath(rank, room).Child("resultDatas"), id);
}

template <typename T>
ArenaRead<T> FailedRead() {
    // Failed is kept apart from "nothing stored": flows stop on the first, while the second can
    // mean a new player or a room yet to be made.
    return ArenaRead<T>{.failed = true, .value = std::nullopt};
}

// Reads one node into a record. With `overlay` the busy overlay is on while the read runs and off
// first thing in its callback.
template <typename T, typename Parse>
engine::Coroutine ReadNode(OnlineContext& ctx, const Path& path, bool overlay, Parse parse,
                           std::function<void(const ArenaRead<T>&)> callback) {
    FirebaseDatabaseManager* db = ctx.Database();
    if (!db) {
        // The callback runs before this function returns, and the returned handle is empty.
        if (callback) callback(FailedRead<T>());
        return {};
    }
    if (overlay) ctx.ShowProcess(true);
    // The callback keeps this pointer, so the context has to live until the request ends or is
    // stopped.
    OnlineContext* c = &ctx;
    return db->Read(path, [c, overlay, parse, callback](const DatabaseRead& read) {
        if (overlay) c->ShowProcess(false);
        if (!callback) return;
        if (read.Failed()) return callback(FailedRead<T>());
        ArenaRead<T> answer;
        // A node that is absent, or that parse refuses, gives an answer that has not failed but
        // holds no value.
        if (read.Exists()) answer.value = parse(read.snapshot->value);
        callback(answer);
    });
}

// Starts a write-like request with the overlay on; no client gives false at once.
template <typename Start>
engine::Coroutine Request(OnlineContext& ctx, ArenaAPI::DoneCallback callback, Start start) {
    FirebaseDatabaseManager* db = ctx.Database();
    if (!db) {
        if (callback) callback(false);
        return {};
    }
    ctx.ShowProcess(true);
    OnlineContext* c = &ctx;
    // start runs before Request returns, which is why callers may capture their locals by
    // reference in it. The completion passed to it runs later and owns copies.
    return start(*db, [c, callback](bool ok) {
        c->ShowProcess(false);
        if (callback) callback(ok);
    });
}

}  // namespace

// --- single requests -----------------------------------------------------------------------------

void ArenaAPI::CheckServer(DoneCallback callback, OnlineContext& ctx) {
    // Runs without the overlay. A failed read, a missing node and a value that is no bool all
    // answer false, so the arena counts as open only on a stored true.
    ctx.arena.checkServer = ReadNode<bool>(
        ctx, Path::Fixed("ArenaVer3/activate"), false, [](const Value& v) { return v.AsBool(); },
        [callback](const ArenaRead<bool>& read) {
            if (callback) callback(read.value.value_or(false));
        });
}

void ArenaAPI::GetPlayerData(const std::string& playerId, ReadCallback<Arena_PlayerData> callback,
                             OnlineContext& ctx) {
    const auto path = OnlinePath::PlayerChild(PlayersPath(), playerId);
    if (!path) {
        // An unusable id is a failed read and not a new player, so no flow goes on to write for
        // it.
        if (callback) callback(FailedRead<Arena_PlayerData>());
        return;
    }
    ctx.arena.getPlayerData = ReadNode<Arena_PlayerData>(
        ctx, *path, true, [](const Value& v) { return ArenaRecords::Pointer(v); },
        [callback](const ArenaRead<Arena_PlayerData>& read) {
            if (!callback) return;
            // Together with the default below, this guarantees a value whenever the read has not
            // failed; the flows dereference it on that ground.
            if (read.failed || read.value) return callback(read);
            // No pointer yet (or one that doesn't read): a new player, rank 1 and no room.
            callback(ArenaRead<Arena_PlayerData>{.failed = false, .value = Arena_PlayerData{}});
        });
}

void ArenaAPI::PushPlayerData(const std::string& playerId, int rank, int room, DoneCallback callback,
                              OnlineContext& ctx) {
    const auto path = OnlinePath::PlayerChild(PlayersPath(), playerId);
    if (!path) {
        if (callback) callback(false);
        return;
    }
    // Written within the same limits that ArenaRecords::Pointer applies when reading, so a pointer
    // reads back as it was stored.
    const Arena_PlayerData pointer{.id = playerId, .rank = ArenaRecords::ClampRank(rank), .room = std::max(room, -1)};
    ctx.arena.pushPlayerData = Request(ctx, callback, [&](FirebaseDatabaseManager& db, DoneCallback done) {
        return db.WriteJson(*path, engine::ToJson(pointer), std::move(done));
    });
}

void ArenaAPI::GetRankInfo(int rank, ReadCallback<Arena_RankData_Info> callback, OnlineContext& ctx) {
    // A rank without an info node answers with no value, and the flows then stop, since they would
    // not know its duration.
    ctx.arena.getRankInfo = ReadNode<Arena_RankData_Info>(
        ctx, RankPath(rank).Child("info"), true, [](const Value& v) { return ArenaRecords::RankInfo(v); },
        std::move(callback));
}

void ArenaAPI::GetRoom(int rank, int room, ReadCallback<Arena_RankData_Room> callback, OnlineContext& ctx) {
    ctx.arena.getRoom = ReadNode<Arena_RankData_Room>(
        ctx, RoomPath(rank, room), true, [](const Value& v) { return ArenaRecords::Room(v); }, std::move(callback));
}

void ArenaAPI::GetRoomInfo(int rank, int room, ReadCallback<Arena_RankData_Room_Info> callback, OnlineContext& ctx) {
    ctx.arena.getRoomInfo = ReadNode<Arena_RankData_Room_Info>(
        ctx, RoomPath(rank, room).Child("info"), true, [](const Value& v) { return ArenaRecords::RoomInfo(v); },
        std::move(callback));
}

void ArenaAPI::GetData(const std::string& playerId, int rank, int room,
                       ReadCallback<Arena_RankData_Room_PlayerData> callback, OnlineContext& ctx) {
    const auto path = EntryPath(playerId, rank, room);
    if (!path) {
        if (callback) callback(FailedRead<Arena_RankData_Room_PlayerData>());
        return;
    }
    // The id is copied into the parser, which runs later and compares it with the id inside the
    // record.
    ctx.arena.getData = ReadNode<Arena_RankData_Room_PlayerData>(
        ctx, *path, true, [playerId](const Value& v) { return ArenaRecords::Entry(v, playerId); },
        std::move(callback));
}

// An open room has no "activate" node. The transaction turns that null into false and leaves any
// stored value alone, so closing twice changes nothing.
void ArenaAPI::DeactivateRoom(int rank, int room, DoneCallback callback, OnlineContext& ctx) {
    const Path path = RoomPath(rank, room).Child("activate");
    ctx.arena.deactivateRoom = Request(ctx, callback, [&](FirebaseDatabaseManager& db, DoneCallback done) {
        return db.Transact(
            path, [](const Value& current) -> std::optional<Value> { return current.IsNull() ? Value(false) : current; },
            std::move(done));
    });
}

// Opens a room in two transactions: first the rank's lastRoom is raised to this number, then the
// room's info is written. If the first fails, the second is not started and the callback gets
// false.
void ArenaAPI::CreateRoom(int rank, int room, DoneCallback callback, OnlineContext& ctx) {
    const Path lastRoom = RankPath(rank).Child("info").Child("lastRoom");
    const Path info = RoomPath(rank, room).Child("info");
    // Tested here because the first Request below is given no callback and could not report a
    // missing client to the caller.
    if (!ctx.Database()) {
        if (callback) callback(false);
        return;
    }
    OnlineContext* c = &ctx;
    // The null callback leaves done with nothing but the overlay to end; the outcome is handled in
    // the transaction's own completion.
    ctx.arena.changeLastRoom = Request(ctx, nullptr, [&](FirebaseDatabaseManager& db, DoneCallback done) {
        return db.Transact(
            lastRoom,
            [room](const Value& current) -> std::optional<Value> {
                // Only ever raised: a device that opens an older room leaves a higher number alone.
                if (auto stored = current.AsInt(); stored && *stored >= room) return current;
                return Value(room);
            },
            [c, info, callback, done](bool raised) {
                // Ends the first step's overlay before the second Request shows its own.
                done(raised);
                if (!raised) {
                    if (callback) callback(false);
                    return;
                }
                Arena_RankData_Room_Info made;
                made.SetTimeCreated(c->UtcNow());
                // The stage selected on the device that opens the room becomes the stage of
                // everyone who joins it.
                made.map = GameSetup::stageSelected;
                // Built by hand because a transaction works on values and not on JSON text. The
                // keys have to match the field names of Arena_RankData_Room_Info, or RoomInfo
                // would not find them.
                const Value written(Object{{"map", Value(made.map)}, {"timeCreatedJson", Value(made.timeCreatedJson)}});
                c->arena.changeRoomInfo = Request(*c, callback, [&](FirebaseDatabaseManager& db2, DoneCallback done2) {
                    // The first device's info stands; every later one joins the same room.
                    return db2.Transact(
                        info,
                        [written](const Value& current) -> std::optional<Value> {
                            return current.IsNull() ? written : current;
                        },
                        std::move(done2));
                });
            });
    });
}

void ArenaAPI::PushResult(int rank, int room, const Results& results, DoneCallback callback, OnlineContext& ctx) {
    const Path path = RoomPath(rank, room).Child("resultDatas");
    ctx.arena.pushResult = Request(ctx, callback, [&](FirebaseDatabaseManager& db, DoneCallback done) {
        // Writes the whole resultDatas node at once, replacing what was there.
        return db.WriteJson(path, engine::ToJson(results), std::move(done));
    });
}

void ArenaAPI::GetResult(const std::string& playerId, int rank, int room,
                         ReadCallback<Arena_RankData_Room_ResultData> callback, OnlineContext& ctx) {
    const auto path = ResultPath(playerId, rank, room);
    FirebaseDatabaseManager* db = ctx.Database();
    // An unusable id and a missing client are both failures, not "no result yet", so the caller
    // leaves the pointer alone.
    if (!path || !db) {
        if (callback) callback(FailedRead<Arena_RankData_Room_ResultData>());
        return;
    }
    ctx.ShowProcess(true);
    OnlineContext* c = &ctx;
    // Taken by a transaction that removes it: of two devices (or two boards) asking at once, only
    // the one whose removal took the value hands it out, so a result is applied once.
    ctx.arena.getResult = db->Take(*path, [c, playerId, callback](const DatabaseRead& read) {
        c->ShowProcess(false);
        if (!callback) return;
        if (read.Failed()) return callback(FailedRead<Arena_RankData_Room_ResultData>());
        ArenaRead<Arena_RankData_Room_ResultData> answer;
        // The id is checked here as well: a record that does not belong to this player is answered
        // as none.
        if (read.Exists()) answer.value = ArenaRecords::Result(read.snapshot->value, playerId);
        callback(answer);
    });
}

void ArenaAPI::DeleteResult(const std::string& playerId, int rank, int room, DoneCallback callback,
                            OnlineContext& ctx) {
    const auto path = ResultPath(playerId, rank, room);
    if (!path) {
        if (callback) callback(false);
        return;
    }
    // The handle is not kept in ctx.arena, so CancelAllProcess does not stop a removal under way.
    Request(ctx, callback, [&](FirebaseDatabaseManager& db, DoneCallback done) {
        // Writing a null value removes the node in the Firebase database.
        return db.Write(*path, Value(), std::move(done));
    });
}

void ArenaAPI::DeleteDatas(int rank, int room, DoneCallback callback, OnlineContext& ctx) {
    // Removes the entries only; info, results and the closed mark of the room stay.
    const Path path = RoomPath(rank, room).Child("playerDatas");
    Request(ctx, callback, [&](FirebaseDatabaseManager& db, DoneCallback done) {
        return db.Write(path, Value(), std::move(done));
    });
}

std::string ArenaAPI::GetRankTex(int rank) {
    // Rank 3 asks for the text "rank_name_3".
    return language::LanguageManager::GetText(engine::Format("rank_name_{0}", rank));
}

// Stops the latest request of each listed kind, as a newer one overwrites the handle of the one
// before. Steps of a flow that have not started yet are started by these callbacks.
void ArenaAPI::CancelAllProcess(OnlineContext& ctx) {
    FirebaseDatabaseManager* db = ctx.Database();
    if (db) {
        ArenaHandles& h = ctx.arena;
        for (const engine::Coroutine* handle :
             {&h.checkServer, &h.postData, &h.getData, &h.getPlayerData, &h.pushPlayerData, &h.getRankInfo, &h.getRoom,
              &h.getRoomInfo, &h.deactivateRoom, &h.changeLastRoom, &h.changeRoomInfo, &h.pushResult, &h.getResult})
            db->Stop(*handle);
    }
    // Turned off here, client or not, because the callbacks that would have done it may no longer
    // come.
    ctx.ShowProcess(false);
}

// --- flows ---------------------------------------------------------------------------------------

void ArenaAPI::PostData(Arena_RankData_Room_PlayerData entry, DoneCallback callback, OnlineContext& ctx) {
    auto answer = [callback](bool ok) {
        if (callback) callback(ok);
    };
    if (!ctx.Online()) return answer(false);
    // The id comes from the context whatever the caller filled in, since it names the entry's node
    // and has to match it on reading.
    entry.id = ctx.PlayerId();
    OnlineContext* c = &ctx;
    GetPlayerData(entry.id, [c, entry, answer](const ArenaRead<Arena_PlayerData>& read) {
        if (read.failed) return answer(false);
        const Arena_PlayerData pointer = *read.value;
        // -1 means no room yet, so one is looked for within the player's rank.
        if (pointer.room == -1) return JoinRank(entry, pointer.rank, answer, *c);
        GetRoom(pointer.rank, pointer.room, [c, entry, pointer, answer](const ArenaRead<Arena_RankData_Room>& room) {
            if (room.failed) return answer(false);
            if (room.value && room.value->activate) return PostData(entry, pointer.rank, pointer.room, answer, *c);
            // The room is gone or closed. A result waiting there is the board's to take first;
            // without one the player would be locked out for good, so the pointer leaves the
            // room and the entry goes to a room of the player's rank.
            if (room.value && room.value->resultDatas.contains(entry.id)) return answer(false);
            const int rank = ArenaRecords::ClampRank(pointer.rank);
            // The pointer is stored as roomless before joining. If the join then fails, the next
            // attempt starts from JoinRank and not from the closed room.
            PushPlayerData(entry.id, rank, -1, [c, entry, rank, answer](bool ok) {
                if (!ok) return answer(false);
                JoinRank(entry, rank, answer, *c);
            }, *c);
        }, *c);
    }, ctx);
}

// Finds a room of the rank with space, or opens one, then moves the pointer there and posts the
// entry. Only the room numbered lastRoom is looked at; older ones are not filled up.
void ArenaAPI::JoinRank(Arena_RankData_Room_PlayerData entry, int rank, DoneCallback answer, OnlineContext& ctx) {
    OnlineContext* c = &ctx;
    GetRankInfo(rank, [c, entry, rank, answer](const ArenaRead<Arena_RankData_Info>& info) {
        // Without the rank's info neither the newest room nor its lifetime is known, so nothing is
        // joined.
        if (info.failed || !info.value) return answer(false);
        const int lastRoom = info.value->lastRoom;
        const int duration = info.value->duration;
        GetRoom(rank, lastRoom, [c, entry, rank, lastRoom, duration, answer](const ArenaRead<Arena_RankData_Room>& room) {
            // A room that only failed to read is neither joined nor skipped.
            if (room.failed) return answer(false);
            // The pointer is written before the entry. If posting fails, the pointer already names
            // the room and a later attempt posts to that same room.
            auto enter = [c, entry, rank, answer](int number) {
                PushPlayerData(entry.id, rank, number, [c, entry, rank, number, answer](bool ok) {
                    if (!ok) return answer(false);
                    PostData(entry, rank, number, answer, *c);
                }, *c);
            };
            if (room.value && room.value->avaiable() &&
                c->UtcNow() < room.value->info.timeCreated().AddHours(duration))
                return enter(lastRoom);
            // Full, closed or past its lifetime: the next one; a room that doesn't exist (a new
            // rank, or an opening that never finished): that very number.
            const int next = room.value ? lastRoom + 1 : lastRoom;
            // Goes on even when another device has opened the same room first, because both
            // transactions then keep what is stored.
            CreateRoom(rank, next, [enter, next, answer](bool ok) {
                if (!ok) return answer(false);
                enter(next);
            }, *c);
        }, *c);
    }, ctx);
}

// Writes the entry to a known room, but only if it beats the stored one. The callers have already
// set the entry's id and chosen the room.
void ArenaAPI::PostData(Arena_RankData_Room_PlayerData entry, int rank, int room, DoneCallback answer,
                        OnlineContext& ctx) {
    OnlineContext* c = &ctx;
    GetData(entry.id, rank, room, [c, entry, rank, room, answer](const ArenaRead<Arena_RankData_Room_PlayerData>& stored) {
        if (stored.failed) return answer(false);
        // An equal or better stored score counts as success and nothing is written. With 5 minutes
        // and 40 kills stored, a new 5 minutes with 38 kills is dropped, while 5 minutes with 41
        // replaces it.
        if (stored.value && stored.value->CompareTo(entry) >= 0) return answer(true);
        const auto path = EntryPath(entry.id, rank, room);
        if (!path) return answer(false);
        c->arena.postData = Request(*c, answer, [&](FirebaseDatabaseManager& db, DoneCallback done) {
            return db.WriteJson(*path, engine::ToJson(entry), std::move(done));
        });
    }, ctx);
}

// Collects what the board shows in three reads: pointer, room, rank info. A failure in any of them
// answers with a default ArenaRoomCurrent.
void ArenaAPI::GetRoomCurrent(std::function<void(const ArenaRoomCurrent&)> callback, OnlineContext& ctx) {
    auto answer = [callback](const ArenaRoomCurrent& current) {
        if (callback) callback(current);
    };
    if (!ctx.Online()) return answer({});
    OnlineContext* c = &ctx;
    GetPlayerData(ctx.PlayerId(), [c, answer](const ArenaRead<Arena_PlayerData>& read) {
        if (read.failed) return answer({});
        const Arena_PlayerData pointer = *read.value;
        if (pointer.room == -1) {
            // A player without a room gets an empty one made up locally, opened now and lasting 24
            // hours, the record's default. Nothing is written to the database.
            Arena_RankData_Room fresh;
            fresh.info.SetTimeCreated(c->UtcNow());
            return answer({.rank = pointer.rank, .room = -1, .duration = 24, .data = fresh});
        }
        GetRoom(pointer.rank, pointer.room, [c, pointer, answer](const ArenaRead<Arena_RankData_Room>& room) {
            if (room.failed) return answer({});
            GetRankInfo(pointer.rank, [pointer, room, answer](const ArenaRead<Arena_RankData_Info>& info) {
                if (info.failed || !info.value) return answer({});
                // data may be none here: a room node that no longer exists is not a failed read.
                answer({.rank = pointer.rank, .room = pointer.room, .duration = info.value->duration, .data = room.value});
            }, *c);
        }, *c);
    }, ctx);
}

// Turns a room's entries into standings with the rank change of each player. It touches no
// database, so its outcome depends only on the entries, the rank and the ArenaSetup limits.
ArenaAPI::Results ArenaAPI::RankEntries(const std::map<std::string, Arena_RankData_Room_PlayerData>& entries,
                                        int rank) {
    std::vector<const Arena_RankData_Room_PlayerData*> order;
    // Pointers into the caller's map, which stays unchanged while this runs, so no entry is copied
    // for sorting.
    for (const auto& [key, entry] : entries) order.push_back(&entry);
    // Best first. The sort is stable and the map is ordered by key, so full ties fall in the order
    // of player ids and every device gets the same places.
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->CompareTo(*b) > 0; });
    const int count = static_cast<int>(order.size());
    Results results;
    for (int i = 0; i < count; ++i) {
        int rankPlus = 0;
        // Strictly more than the minimum: a room with exactly that many players moves nobody.
        if (count > ArenaSetup::minCountOnRoom) {
            // i counts from 0. If topToUp were 3, places 1 to 3 would go up; if topToDown were 10,
            // places from 11 on would go down. At the highest rank the leaders get 0, and at the
            // lowest the last ones do.
            if (i < ArenaSetup::topToUp) rankPlus = rank < ArenaSetup::rankMax ? 1 : 0;
            else if (i >= ArenaSetup::topToDown) rankPlus = rank > ArenaSetup::rankMin ? -1 : 0;
        }
        const std::string& id = order[i]->id;
        results[id] = Arena_RankData_Room_ResultData{.id = id, .rank = rank, .top = i + 1, .rankPlus = rankPlus};
    }
    return results;
}

// Closes the player's room once its time is over. Each check that fails ends the flow with false,
// so false also means "not due yet" or "already closed". The writes run in order: close, store
// results, remove entries.
void ArenaAPI::CaculateAndCleanCurrentRoom(DoneCallback callback, OnlineContext& ctx) {
    auto stop = [callback](bool ok) {
        if (callback) callback(ok);
    };
    if (!ctx.Online()) return stop(false);
    OnlineContext* c = &ctx;
    GetPlayerData(ctx.PlayerId(), [c, stop](const ArenaRead<Arena_PlayerData>& read) {
        if (read.failed || read.value->room == -1) return stop(false);
        const int rank = read.value->rank;
        const int room = read.value->room;
        GetRankInfo(rank, [c, rank, room, stop](const ArenaRead<Arena_RankData_Info>& info) {
            // A duration of zero or less would make a room due almost as soon as it opened, so it
            // is refused.
            if (info.failed || !info.value || info.value->duration <= 0) return stop(false);
            const int duration = info.value->duration;
            GetRoomInfo(rank, room, [c, rank, room, duration, stop](const ArenaRead<Arena_RankData_Room_Info>& roomInfo) {
                if (roomInfo.failed || !roomInfo.value) return stop(false);
                // A room whose opening time does not read has the zero date, so its age is huge
                // and it is due.
                const double age = (c->UtcNow() - roomInfo.value->timeCreated()).TotalHours();
                // The delay is added in hours: with a duration of 24 and a delay of 1, a room aged
                // 25 hours stays open and one just over that is closed.
                if (!(age > duration + ArenaSetup::timeDelay)) return stop(false);
                GetRoom(rank, room, [c, rank, room, stop](const ArenaRead<Arena_RankData_Room>& read) {
                    // The whole room is read only now that it is due, and a room already closed is
                    // not calculated again.
                    if (read.failed || !read.value || !read.value->activate) return stop(false);
                    const Results results = RankEntries(read.value->playerDatas, rank);
                    // Closed before the results appear, so that PostData no longer enters scores
                    // once the standings are being stored.
                    DeactivateRoom(rank, room, [c, rank, room, results, stop](bool closed) {
                        if (!closed) return stop(false);
                        PushResult(rank, room, results, [c, rank, room, stop](bool pushed) {
                            if (!pushed) return stop(false);
                            // The entries go last and only after the results are stored; a failed
                            // push leaves them in place.
                            DeleteDatas(rank, room, stop, *c);
                        }, *c);
                    }, *c);
                }, *c);
            }, *c);
        }, *c);
    }, ctx);
}

// Takes the player's waiting result, moves the rank by it and frees the player for a new room.
// None means offline, no room, a failed read or no result yet, and the pointer is then unchanged.
void ArenaAPI::CaculateRewardAndRank(std::function<void(std::optional<Arena_RankData_Room_ResultData>)> callback,
                                     OnlineContext& ctx) {
    auto answer = [callback](std::optional<Arena_RankData_Room_ResultData> result) {
        if (callback) callback(std::move(result));
    };
    if (!ctx.Online()) return answer(std::nullopt);
    OnlineContext* c = &ctx;
    const std::string playerId = ctx.PlayerId();
    GetPlayerData(playerId, [c, playerId, answer](const ArenaRead<Arena_PlayerData>& read) {
        if (read.failed || read.value->room == -1) return answer(std::nullopt);
        const Arena_PlayerData pointer = *read.value;
        GetResult(playerId, pointer.rank, pointer.room,
                  [c, playerId, pointer, answer](const ArenaRead<Arena_RankData_Room_ResultData>& taken) {
                      if (taken.failed || !taken.value) return answer(std::nullopt);
                      const Arena_RankData_Room_ResultData result = *taken.value;
                      // Rank 4 with a change of +1 becomes 5, or stays 4 if that is the highest.
                      // Room -1 lets the next PostData look for a room in the new rank.
                      PushPlayerData(playerId, ArenaRecords::ClampRank(pointer.rank + result.rankPlus), -1,
                                     [result, answer](bool) { answer(result); }, *c);
                  }, *c);
    }, ctx);
}
