// Two games on one arena, end to end: the emulator with the development seed and the game's
// rules, a loopback time server whose answer the test sets, and a rank-1 room already holding 19
// entries. Two game processes, each with its own data folder of a player at stage 5, open the
// arena from the menu at the same time, join that room and post their runs. With the time server
// moved past the room's lifetime and its summary hour, each game opens the arena again: the first
// closes the room, and each takes its own result once, is paid its place's band and moves rank.
#include "apps/support/GameProcess.h"
#include "platform/db/DbTestSupport.h"
#include "platform/net/LoopbackServer.h"

#include "core/rewards/GemGift.h"
#include "core/rewards/GoldGift.h"
#include "core/state/EncodingData.h"
#include "core/state/GameDatas.h"
#include "core/state/JsonParse.h"
#include "core/state/SavePrefs.h"
#include "core/tables/TableAssets.h"
#include "engine/assets/Resources.h"
#include "engine/text/DateTime.h"
#include "engine/text/WallClock.h"
#include "online/arena/Arena.h"
#include "online/arena/ArenaAPI.h"
#include "online/arena/ArenaReward.h"
#include "platform/app/DataFolder.h"
#include "platform/prefs/Preferences.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <regex>

namespace {

namespace fs = std::filesystem;
namespace pdb = platform::db;
using apptest::Summary;
using platform::testing::ReadAll;
using platform::testing::ScratchFolder;

// A Daytime server whose answer the test moves.
class TimeServer {
public:
    TimeServer()
        : server_(
              [this](int fd, const std::atomic<bool>&) {
                  std::string text;
                  {
                      std::lock_guard lock(mutex_);
                      text = answer_;
                  }
                  ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
              },
              std::chrono::minutes(30)) {}

    void Set(const engine::DateTime& utc) {
        char line[96];
        std::snprintf(line, sizeof line, "\n61000 %02d-%02d-%02d %02d:%02d:%02d 00 0 0 000.0 UTC(NIST) * \n",
                      utc.Year() % 100, utc.Month(), utc.Day(), utc.Hour(), utc.Minute(), utc.Second());
        std::lock_guard lock(mutex_);
        answer_ = line;
    }
    int Port() const { return server_.Port(); }

private:
    std::mutex mutex_;
    std::string answer_;
    platform::testing::LoopbackServer server_;
};

std::string Id(int n) {
    char text[33];
    std::snprintf(text, sizeof text, "%032x", n);
    return text;
}

// A player's folder as a player at stage 5 leaves it: the policy accepted, the first screen seen,
// and the install id the game will read.
void PreparePlayer(const fs::path& folder, const std::string& id, const std::string& name) {
    fs::create_directories(folder);
    std::ofstream(folder / "install-id") << id;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    auto data = platform::DataFolder::Open(folder);
    ASSERT_TRUE(data);
    auto prefs = platform::Preferences::Open(*data);
    SavePrefs::SetStore(prefs.get());
    EncodingData::SetApplicationId(apptest::AppId());
    GameDatas::SetIsPrivacyPolicy(true);
    GameDatas::SetStageCurrent(5);
    GameDatas::SetNumberOpenGame(1);
    GameDatas::SetPlayerName(name);
    EXPECT_TRUE(prefs->Flush());
    SavePrefs::SetStore(nullptr);
}

// The value of `field=` in the summary line.
int Field(const std::string& summary, const std::string& field) {
    std::smatch m;
    if (!std::regex_search(summary, m, std::regex(" " + field + "=(-?[0-9]+)"))) return -1000000;
    return std::stoi(m[1]);
}

std::string OutcomeOf(const std::string& summary) {
    std::smatch m;
    return std::regex_search(summary, m, std::regex("outcome=([a-z_]+)")) ? std::string(m[1]) : std::string();
}

struct Pay {
    int gold = 0, gem = 0;
};
Pay BandPay(int rank, int place) {
    Pay pay;
    const ArenaReward* table = TableAssets::Load<ArenaReward>("rewards/ArenaReward");
    if (!table) return pay;
    for (const auto& gift : table->GetGift(rank, place)) {
        if (dynamic_cast<GoldGift*>(gift.get())) pay.gold += gift->count;
        if (dynamic_cast<GemGift*>(gift.get())) pay.gem += gift->count;
    }
    return pay;
}

TEST(ArenaTwoGames, TwoGamesJoinOneRoomPostTheirRunsAndEachTakesItsOwnResult) {
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
    ScratchFolder dir;
    const engine::DateTime start = engine::WallClock::Current().UtcNow();
    TimeServer time;
    time.Set(start);

    // The seed: the development one, plus a rank-1 room opened an hour ago with 19 runs of two seconds.
    auto seed = pdb::ParseJson(ReadAll(fs::path(GAME_CONTENT_DIR) / "online" / "seed.json"));
    ASSERT_TRUE(seed.value);
    pdb::Object entries;
    for (int i = 0; i < 19; ++i) {
        const std::string id = Id(0xa00 + i);
        entries[id] = pdb::Value(pdb::Object{{"id", pdb::Value(id)},
                                             {"playerName", pdb::Value("Seeded " + std::to_string(i))},
                                             {"time", pdb::Value("00:00:02")},
                                             {"countKilled", pdb::Value(i)}});
    }
    Arena_RankData_Room_Info info;
    info.map = 5;
    info.SetTimeCreated(start.AddHours(-1));
    pdb::Object& rank1 = *(*(*(*seed.value->AsObject())["ArenaVer3"].AsObject())["rankDatas"].AsObject())["Rank1"].AsObject();
    rank1["rooms"] = pdb::Value(pdb::Object{
        {"Room0", pdb::Value(pdb::Object{{"info", pdb::Value(pdb::Object{{"map", pdb::Value(5)},
                                                                        {"timeCreatedJson", pdb::Value(info.timeCreatedJson)}})},
                                         {"playerDatas", pdb::Value(std::move(entries))}})}});
    std::ofstream(dir / "seed.json") << pdb::CanonicalJson(*seed.value);

    pdb::testing::DbServerProcess server;
    std::string error;
    ASSERT_TRUE(server.Start({"--test-hooks", "--seed", (dir / "seed.json").string(), "--rules",
                              (fs::path(GAME_CONTENT_DIR) / "online" / "rules.json").string()},
                             dir / "dbserver.err", error))
        << error;
    pdb::testing::Hooks hooks(server.Port());

    struct Player {
        std::string id, name;
        fs::path folder;
    };
    const Player players[] = {{Id(0xb01), "Ann", dir / "ann"}, {Id(0xb02), "Bob", dir / "bob"}};
    for (const Player& p : players) PreparePlayer(p.folder, p.id, p.name);
    auto args = [&](const Player& p) {
        // Waves of 5 s bring the bosses at once, so a run ends in minutes rather than half an hour.
        return std::vector<std::string>{"--headless", "--arena", "--fast-boss", "--seed", p.name == "Ann" ? "3" : "5",
                                        "--data-dir", p.folder.string(), "--set", "db.backend=rest",
                                        "--set", "db.url=" + server.Url(), "--set", "net.reachability=online",
                                        "--set", "time.host=127.0.0.1", "--set", "time.port=" + std::to_string(time.Port())};
    };
    const std::vector<std::string> env{"HOME=" + (dir / "home").string()};
    // A debug build with the sanitizers on a loaded machine plays far slower than real time.
    const auto cap = std::chrono::minutes(15);

    // Both at once: each joins the room and posts its run.
    std::vector<pid_t> pids;
    for (const Player& p : players) pids.push_back(apptest::StartGame(args(p), env, p.folder / "run1.txt"));
    int goldAfterRun[2] = {0, 0}, gemAfterRun[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const apptest::Outcome run = apptest::WaitGame(pids[static_cast<std::size_t>(i)], players[i].folder / "run1.txt", cap);
        const std::string summary = Summary(run.out);
        EXPECT_EQ(run.exitCode, 0) << ReadAll(players[i].folder / "run1.txt.err");
        ASSERT_EQ(OutcomeOf(summary), "posted") << run.out;
        EXPECT_EQ(Field(summary, "arena_stage"), 5) << "the room's stage";
        goldAfterRun[i] = Field(summary, "gold");
        gemAfterRun[i] = Field(summary, "gem");
    }
    pdb::Value tree = pdb::ParseJson(hooks.Dump()).value.value_or(pdb::Value());
    const pdb::Value& room = tree["ArenaVer3"]["rankDatas"]["Rank1"]["rooms"]["Room0"];
    std::optional<Arena_RankData_Room> read = ArenaRecords::Room(room);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->playerDatas.size(), 21u) << pdb::CanonicalJson(room);
    const ArenaAPI::Results results = ArenaAPI::RankEntries(read->playerDatas, 1);
    for (const Player& p : players) {
        EXPECT_EQ(tree["ArenaVer3"]["playerDatas"][p.id]["room"], pdb::Value(0));
        ASSERT_TRUE(read->playerDatas.contains(p.id));
        EXPECT_GT(read->playerDatas.at(p.id).time.TotalSeconds(), 1.0) << "the run replaced the placeholder";
        EXPECT_EQ(read->playerDatas.at(p.id).playerName, p.name);
    }

    // Past the room's lifetime and its summary hour, one after the other.
    time.Set(start.AddHours(26));
    for (int i = 0; i < 2; ++i) {
        const Player& p = players[i];
        const apptest::Outcome run = apptest::WaitGame(apptest::StartGame(args(p), env, p.folder / "run2.txt"), p.folder / "run2.txt", cap);
        const std::string summary = Summary(run.out);
        EXPECT_EQ(run.exitCode, 0) << ReadAll(p.folder / "run2.txt.err");
        ASSERT_EQ(OutcomeOf(summary), "reward") << run.out;
        const Arena_RankData_Room_ResultData& result = results.at(p.id);
        EXPECT_EQ(Field(summary, "reward_place"), result.top);
        EXPECT_EQ(Field(summary, "reward_rank"), 1);
        EXPECT_EQ(Field(summary, "reward_new_rank"), 1 + result.rankPlus);
        const Pay pay = BandPay(1, result.top);
        EXPECT_EQ(Field(summary, "gold"), goldAfterRun[i] + pay.gold) << "paid once";
        EXPECT_EQ(Field(summary, "gem"), gemAfterRun[i] + pay.gem) << "paid once";

        tree = pdb::ParseJson(hooks.Dump()).value.value_or(pdb::Value());
        const pdb::Value& closed = tree["ArenaVer3"]["rankDatas"]["Rank1"]["rooms"]["Room0"];
        EXPECT_EQ(closed["activate"], pdb::Value(false)) << "the first game closed it";
        EXPECT_TRUE(closed["playerDatas"].IsNull()) << "no entries are left";
        EXPECT_TRUE(closed["resultDatas"][p.id].IsNull()) << "its result is taken";
        if (i == 0) {
            EXPECT_FALSE(closed["resultDatas"][players[1].id].IsNull()) << "the other's waits for it";
        }
        // At its new rank, listed in a room of that rank by the board's placeholder.
        const pdb::Value& pointer = tree["ArenaVer3"]["playerDatas"][p.id];
        EXPECT_EQ(pointer["rank"], pdb::Value(1 + result.rankPlus));
        const auto room2 = pointer["room"].AsInt();
        ASSERT_TRUE(room2);
        const pdb::Value& placeholder = tree["ArenaVer3"]["rankDatas"]["Rank" + std::to_string(1 + result.rankPlus)]["rooms"]
                                            ["Room" + std::to_string(*room2)]["playerDatas"][p.id];
        EXPECT_EQ(placeholder["time"], pdb::Value("00:00:01")) << pdb::CanonicalJson(tree["ArenaVer3"]);
    }
    // The results of the seeded players, who never come back, stay; none of the two games' does.
    const pdb::Value& left = tree["ArenaVer3"]["rankDatas"]["Rank1"]["rooms"]["Room0"]["resultDatas"];
    ASSERT_TRUE(left.AsObject());
    EXPECT_EQ(left.AsObject()->size(), 19u);
}

}  // namespace
