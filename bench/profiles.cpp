// The cost of the leaderboard and the country list: parsing the answer of 200 profiles, and the
// worst frame of the menu while the leaderboard fills its 200 rows and the country list its 250
// cells with no flag cached (every flag asks the downloader, whose requests are refused at once).
// Prints figures; sets no threshold (the frame target is 8 ms).
#include "PlaySetup.h"

#include "core/device/DeviceServices.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/Popup_UIs.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneRegistry.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/downloader/Downloader.h"
#include "online/flags/NationalAPI.h"
#include "online/flags/NationalFlag.h"
#include "online/leaderboard/Leaderboard.h"
#include "online/user/LocalUser.h"
#include "platform/db/DbClient.h"
#include "platform/db/ValueJson.h"
#include "platform/task/Services.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Builds a JSON object of made-up profiles keyed by id, the data behind the benchmarks here. One
// benchmark parses it once and times turning the value into profiles. The other two start a Menu,
// which writes the same 200 profiles to the database, loads the menu scene and then steps frames
// while a list fills. Their result is the worst_frame_ms counter, measured in real time per step,
// not the time the library reports for an iteration.
std::string Answer(int count) {
    std::string json = "{";
    for (int n = 0; n < count; ++n) {
        char id[33];
        // Ids count from 1 as 32 hex digits padded with zeros, so n = 9 ends in "a"; the 33rd byte
        // holds the terminator.
        std::snprintf(id, sizeof id, "%032x", n + 1);
        Profile p;
        p.id = id;
        p.playerName = "Player " + std::to_string(n);
        p.stageUnlocked = n % 40;
        p.starCollected = n;
        // With 200 profiles the remainder is n itself, so no two share a country number; repeats
        // would start at n = 250.
        p.national = static_cast<CountryCode>(n % 250);
        for (int h = 1; h <= 8; ++h) p.heroes.emplace_back(static_cast<HeroID>(h), 10 + h);
        for (int d = 1; d <= 5; ++d) p.drone.emplace_back(static_cast<DroneID>(d), d);
        // The comma goes before every entry but the first, so a count of 0 still yields a valid
        // "{}".
        json += (n ? ",\"" : "\"") + p.id + "\":" + engine::ToJson(p);
    }
    return json + "}";
}

void BM_ParseLeaderboardAnswer(benchmark::State& state) {
    // The text is parsed here, outside the loop, so the timed part is ReadProfiles alone.
    const platform::db::Value answer = *platform::db::ParseJson(Answer(200)).value;
    for (auto _ : state) benchmark::DoNotOptimize(LeaderboardAPI::ReadProfiles(answer));
}
BENCHMARK(BM_ParseLeaderboardAnswer)->Unit(benchmark::kMicrosecond);

// The menu over the game's client and downloader, with 200 published profiles.
struct Menu {
    std::filesystem::path dir;
    std::unique_ptr<platform::Preferences> prefs = platform::Preferences::InMemory();
    std::unique_ptr<platform::Services> services;
    // Declared last and so destroyed first, while the services its frame listener calls and the
    // preferences still exist.
    engine::Runtime rt{{.headless = true, .seed = 7, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}}};

    Menu() {
        std::string pattern = (std::filesystem::temp_directory_path() / "profiles-bench-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        // Port 9 on loopback: nothing listens, so each flag's request is refused at once.
        services = platform::Services::ForTests(dir, {{"flags.url", "http://127.0.0.1:9/{0}.png"}});
        benchplay::SetUpFirstStage(*prefs);
        DeviceServices::Bind(*services);
        FirebaseDatabaseManager::Bind(services->Database());
        // These instances are static and outlive a Menu, so they are cleared before Init and
        // CreateInstance below set up this one's.
        FirebaseDatabaseManager::Instance = nullptr;
        Downloader::Instance = nullptr;
        LocalUser::ResetCache();
        // Added before the first step, so the services also get their turn in each frame of the
        // StepUntil that waits for the write.
        rt.beginFrame.AddListener([this](double realDelta) { services->BeginFrame(realDelta); });
        auto write = services->Database().WriteJsonTask(platform::db::Path::Fixed("Profile"), Answer(200));
        rt.StepUntil([&] { return write.Done(); }, 600);
        FirebaseDatabaseManager::Init();
        Downloader::CreateInstance();
        rt.LoadSceneNow("GameMenu");
        rt.Step(5);
    }
    ~Menu() {
        // Members are destroyed only after this body, so the static links are undone while the
        // services and preferences they were bound to are still alive.
        FirebaseDatabaseManager::Unbind();
        DeviceServices::Unbind();
        engine::SceneRegistry::Clear();
        SavePrefs::SetStore(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // The worst frame of `frames`, in milliseconds.
    double WorstFrame(int frames) {
        double worst = 0;
        for (int f = 0; f < frames; ++f) {
            // Frames advance by a fixed simulated 1/60 s, but the cost is taken from the steady
            // clock, which adjustments of the system time do not disturb.
            const auto start = std::chrono::steady_clock::now();
            rt.Step(1);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // Setting BENCH_FRAMES, to any value, lists the frames above 4 ms on the error stream,
            // which shows where in the fill the cost falls.
            if (std::getenv("BENCH_FRAMES") && ms > 4) std::fprintf(stderr, "frame %d: %.1f ms\n", f, ms);
            worst = std::max(worst, ms);
        }
        return worst;
    }
};

void BM_LeaderboardFillWorstFrame(benchmark::State& state) {
    Menu menu;
    double worst = 0;
    for (auto _ : state) {
        if (auto* boards = Board_UIs::Instance.Get()) boards->OpenBoard("BoardLeaderboard");
        // 240 frames are 4 simulated seconds. The maximum is kept over all three passes, which
        // share one Menu, so a costly first opening is not averaged away.
        worst = std::max(worst, menu.WorstFrame(240));
        if (auto* boards = Board_UIs::Instance.Get()) boards->CloseBoard("BoardLeaderboard");
        // One more frame runs between closing the board and the next pass opening it again; it is
        // left out of the worst frame.
        menu.rt.Step(1);
    }
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_LeaderboardFillWorstFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_CountryListFillWorstFrame(benchmark::State& state) {
    Menu menu;
    double worst = 0;
    for (auto _ : state) {
        // Drops the decoded flags before the popup opens, so the cells cannot draw on what an
        // earlier benchmark in this process decoded.
        NationalAPI::ForgetDecoded();
        Popup_UIs::OpenPopup<NationalPopup>("NationalPopup");
        worst = std::max(worst, menu.WorstFrame(270));
    }
    state.counters["worst_frame_ms"] = worst;
}
// A single iteration, since the loop does not close the popup: a second pass would open it over
// the first.
BENCHMARK(BM_CountryListFillWorstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
