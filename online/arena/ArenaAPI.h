#pragma once
// The arena endpoint: the single requests on the arena tree under "ArenaVer3/" and the four flows
// the game calls (posting an entry, the current room, closing a room, taking a result).
//
// Every operation works through an OnlineContext, the game's own unless a test passes a simulated
// device's. Reads tell a failure apart from an absent node: a flow that meets a failed read ends
// with its failure answer instead of acting as if nothing were stored. A player id of the wrong
// shape gets the empty answer without a request. Without a client object every operation gives
// its failure answer at once, so a caller waiting on it (the arena's end board) always hears back.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "online/arena/Arena.h"
#include "online/database/OnlineContext.h"

// A read's answer: `failed` when the read did not succeed; otherwise `value` is the record, or
// none when the node is absent (or doesn't read as its record).
template <typename T>
struct ArenaRead {
    bool failed = false;
    std::optional<T> value;
};

// The player's rank, room (-1: none), the rank's room lifetime in hours and the room as read.
struct ArenaRoomCurrent {
    int rank = 1;
    int room = -1;
    int duration = 24;
    std::optional<Arena_RankData_Room> data;
};

class ArenaAPI {
public:
    template <typename T>
    using ReadCallback = std::function<void(const ArenaRead<T>&)>;
    using DoneCallback = std::function<void(bool)>;
    using Results = std::map<std::string, Arena_RankData_Room_ResultData>;

    static constexpr const char* root = "ArenaVer3/";

    static std::string id(OnlineContext& ctx = OnlineContext::Game()) { return ctx.PlayerId(); }

    // --- single requests ---
    // "ArenaVer3/activate" holds true. No overlay.
    static void CheckServer(DoneCallback callback, OnlineContext& ctx = OnlineContext::Game());
    // The stored pointer; a player without one (or with one that doesn't read) gets rank 1, room -1.
    static void GetPlayerData(const std::string& playerId, ReadCallback<Arena_PlayerData> callback,
                              OnlineContext& ctx = OnlineContext::Game());
    static void PushPlayerData(const std::string& playerId, int rank, int room, DoneCallback callback,
                               OnlineContext& ctx = OnlineContext::Game());
    static void GetRankInfo(int rank, ReadCallback<Arena_RankData_Info> callback,
                            OnlineContext& ctx = OnlineContext::Game());
    static void GetRoom(int rank, int room, ReadCallback<Arena_RankData_Room> callback,
                        OnlineContext& ctx = OnlineContext::Game());
    static void GetRoomInfo(int rank, int room, ReadCallback<Arena_RankData_Room_Info> callback,
                            OnlineContext& ctx = OnlineContext::Game());
    static void GetData(const std::string& playerId, int rank, int room,
                        ReadCallback<Arena_RankData_Room_PlayerData> callback,
                        OnlineContext& ctx = OnlineContext::Game());
    // Sets the room's "activate" to false unless it holds a value already.
    static void DeactivateRoom(int rank, int room, DoneCallback callback, OnlineContext& ctx = OnlineContext::Game());
    // Raises the rank's lastRoom to `room` when lower or absent, then writes the room's info only
    // when it has none. True when both hold a value afterwards, whichever device wrote them.
    static void CreateRoom(int rank, int room, DoneCallback callback, OnlineContext& ctx = OnlineContext::Game());
    static void PushResult(int rank, int room, const Results& results, DoneCallback callback,
                           OnlineContext& ctx = OnlineContext::Game());
    // Takes the player's result once: only the caller whose removal took the value gets it.
    static void GetResult(const std::string& playerId, int rank, int room,
                          ReadCallback<Arena_RankData_Room_ResultData> callback,
                          OnlineContext& ctx = OnlineContext::Game());
    static void DeleteResult(const std::string& playerId, int rank, int room, DoneCallback callback,
                             OnlineContext& ctx = OnlineContext::Game());
    static void DeleteDatas(int rank, int room, DoneCallback callback, OnlineContext& ctx = OnlineContext::Game());

    // The localised name of a rank ("rank_name_{0}").
    static std::string GetRankTex(int rank);
    // Stops the latest request of every kind (no callback of theirs comes) and hides the overlay.
    static void CancelAllProcess(OnlineContext& ctx = OnlineContext::Game());

    // --- flows ---
    // Puts the entry into the player's room, joining or opening one when the player has none, and
    // keeps the better of the new and the stored entry. True when the entry is stored or a stored
    // one at least as good stays.
    static void PostData(Arena_RankData_Room_PlayerData entry, DoneCallback callback,
                         OnlineContext& ctx = OnlineContext::Game());
    static void GetRoomCurrent(std::function<void(const ArenaRoomCurrent&)> callback,
                               OnlineContext& ctx = OnlineContext::Game());
    // True when this call closed the player's room: deactivated it, wrote the results and removed
    // the entries.
    static void CaculateAndCleanCurrentRoom(DoneCallback callback, OnlineContext& ctx = OnlineContext::Game());
    // Takes the player's result of its last room and moves the player to its new rank and no room.
    static void CaculateRewardAndRank(std::function<void(std::optional<Arena_RankData_Room_ResultData>)> callback,
                                      OnlineContext& ctx = OnlineContext::Game());

    // The places of a closing room, best first: each entry's result under its id.
    static Results RankEntries(const std::map<std::string, Arena_RankData_Room_PlayerData>& entries, int rank);

private:
    // The last step of PostData: keeps the better of the stored and the new entry.
    static void PostData(Arena_RankData_Room_PlayerData entry, int rank, int room, DoneCallback callback,
                         OnlineContext& ctx);
    static void JoinRank(Arena_RankData_Room_PlayerData entry, int rank, DoneCallback callback, OnlineContext& ctx);
};
