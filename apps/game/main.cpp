// The game runner: a window by default, or headless with a fixed step for tests and CI.
#include <CLI/CLI.hpp>
#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "GameOptions.h"
#include "GamePlatform.h"
#include "HeadlessArena.h"
#include "HeadlessPlay.h"

#include "battle/autoplay/AutoPlayer.h"
#include "content/scenes/GamePlayScene.h"
#include "core/state/GameDatas.h"
#include "core/state/GameEnums.h"
#include "core/state/GameSetup.h"
#include "core/tables/GameSettings.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"

#include "content/GameContent.h"
#include "content/scenes/DemoScene.h"
#include "content/scenes/StartupScene.h"
#include "content/scenes/UiShowcase.h"
#include "content/scenes/RenderShowcase.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/DebugShapeDraw.h"
#include "engine/backend/SdlVideo.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/StateHash.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/FrameClock.h"
#include "core/startup/GameServices.h"
#include "core/startup/StartupHooks.h"
#include "platform/app/DataFolder.h"
#include "platform/app/PlatformSettings.h"
#include "platform/task/Services.h"

namespace {

using Options = GameOptions;

// Without --frames or --seconds: a plain headless run lasts ten simulated seconds, a played one
// an hour of play at most.
constexpr double kPlainSeconds = 10.0;
constexpr double kPlaySeconds = 3600.0;

// SIGINT and SIGTERM end the run through the exit path, so its last frames are flushed. Set
// before anything else starts, so no moment of the run is left where they would kill it outright.
volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) { g_stopRequested = 1; }

// Losing focus or going to the background pauses the game, which flushes what it stored. SDL
// reports these as the events arrive, inside the event poll on the main thread.
int WatchPause(void* flag, SDL_Event* e) {
    const bool lostFocus = e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    if (lostFocus || e->type == SDL_APP_WILLENTERBACKGROUND) *static_cast<bool*>(flag) = true;
    return 1;
}

void RegisterContent() {
    content::RegisterGameContent();
    content::RegisterDemoScene();
    content::RegisterRenderShowcase();
    content::RegisterUiShowcaseScene();
}

// The scene to open: the one asked for, else the demo. An unknown name is refused with the list.
bool PickScene(const Options& o, std::string& scene) {
    scene = o.scene;
    if (engine::SceneRegistry::Contains(scene)) return true;
    std::string names;
    for (const std::string& n : engine::SceneRegistry::Names()) names += (names.empty() ? "" : ", ") + n;
    engine::LogError("no scene named '{}'; scenes: {}", scene, names);
    return false;
}

// A stage asked for on the command line skips the menu: the hand-over to play is set as the menu
// would set it, with the player's own selected hero. False, with the reason logged, for a stage
// or difficulty the game does not have.
bool SetUpStage(const Options& o) {
    if (o.fastBoss) {
        if (GameSettings* settings = GameSettings::Instance()) {
            settings->fastSpawnBoss = true;
        } else {
            engine::LogWarning("--fast-boss: no settings asset to switch");
        }
    }
    if (!o.stage) return true;
    const int stages = static_cast<int>(ResourcesData::GetMapDatabases().size());
    if (*o.stage < 1 || *o.stage > stages) {
        engine::LogError("no stage {}; stages run from 1 to {}", *o.stage, stages);
        return false;
    }
    GameLevel level = GameLevel::normal;
    if (o.level == "hard") {
        level = GameLevel::hard;
    } else if (o.level == "veryhard") {
        level = GameLevel::veryhard;
    } else if (!o.level.empty() && o.level != "normal") {
        engine::LogError("no difficulty '{}'; difficulties: normal, hard, veryhard", o.level);
        return false;
    }
    if (!o.mode.empty() && o.mode != "normal") {
        engine::LogError("a stage from the command line is played in normal mode only, not '{}'", o.mode);
        return false;
    }
    GameSetup::stageSelected = *o.stage;
    GameSetup::gameLevel = level;
    GameSetup::gameMode = GameMode::normal;
    GameSetup::heroTry = HeroID::none;
    if (!o.hero.empty()) {
        // By its id ("hero4") or its name ("Andor"); it becomes the player's selected hero.
        HeroID chosen = HeroID::none;
        std::string names;
        for (int i = 1; i <= static_cast<int>(HeroID::hero11); ++i) {
            const auto id = static_cast<HeroID>(i);
            const HeroDatabase* table = ResourcesData::GetHeroDatabase(id);
            if (o.hero == ToName(id) || (table && o.hero == table->heroName)) chosen = id;
            names += (names.empty() ? "" : ", ") + ToName(id) + (table ? " (" + table->heroName + ")" : "");
        }
        if (chosen == HeroID::none) {
            engine::LogError("no hero '{}'; heroes: {}", o.hero, names);
            return false;
        }
        GameDatas::SetHeroSelected(chosen);
    }
    return true;
}

// Frames a headless run may take: --frames, else --seconds, else `fallback` seconds.
int FrameCap(const Options& o, double fallback) {
    if (o.frames) return *o.frames;
    return static_cast<int>((o.seconds ? *o.seconds : fallback) * 60.0 + 0.5);
}

int RunHeadless(const Options& o, GamePlatform& platform) {
    engine::Runtime rt({.headless = true, .seed = o.seed, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
    platform.Attach(rt);
    // The game's facades (stored state, device, online) work on this run's services, and the
    // start-up hooks run around the first scene.
    GameServices::Bind(platform.Services());
    StartupHooks::Register();
    RegisterContent();
    if (o.autoplay || o.arena) rt.input().AddSource(std::make_unique<AutoPlayer>());
    std::string scene;
    if (!PickScene(o, scene) || !SetUpStage(o)) return 2;
    rt.LoadSceneNow(scene);
    if (o.arena) return PlayArenaHeadless({.stageGiven = false, .cap = FrameCap(o, kPlaySeconds), .stopRequested = &g_stopRequested}, rt);
    // A stage given is played whoever steers; the automatic player plays the start-up's road.
    if (o.stage || (o.autoplay && scene == content::kStartupScene)) {
        return PlayHeadless({.stageGiven = o.stage.has_value(), .cap = FrameCap(o, kPlaySeconds), .stopRequested = &g_stopRequested}, rt);
    }
    const int frames = FrameCap(o, kPlainSeconds);
    // The wall clock only measures the cost of a frame; the simulation never sees it.
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < frames && !engine::Application::quitRequested() && !g_stopRequested; ++i) rt.Step(1);
    auto end = std::chrono::steady_clock::now();
    double costUs = std::chrono::duration<double, std::micro>(end - begin).count() / (frames > 0 ? frames : 1);
    std::printf("headless frames=%d simulated_s=%.3f mean_frame_us=%.2f state_hash=%016llx\n", rt.clock().frameCount(),
                rt.clock().unscaledTime(), costUs, static_cast<unsigned long long>(engine::StateHash::OfWorld()));
    return 0;
}

int RunWindow(const Options& o, GamePlatform& platform) {
    auto video = engine::SdlVideo::Open({.title = "Game", .width = 540, .height = 960, .vsync = true});
    if (!video) {
        engine::LogError("the window could not open; run with --headless");
        return 1;
    }
    uint64_t seed = o.seedGiven ? o.seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    engine::Runtime rt({.headless = false, .seed = seed, .frameStep = 1.0 / 60.0, .screen = video->size()});
    platform.Attach(rt);
    // The game's facades (stored state, device, online) work on this run's services, and the
    // start-up hooks run around the first scene.
    GameServices::Bind(platform.Services());
    StartupHooks::Register();
    rt.input().touchSupported = video->touchDevicePresent();
    rt.SetVideo(std::move(video));
    rt.AddModule(std::make_unique<engine::DebugShapeDraw>());
    engine::AudioSystem::Get().OpenDevice();
    RegisterContent();
    if (o.autoplay) rt.input().AddSource(std::make_unique<AutoPlayer>());
    std::string scene;
    if (!PickScene(o, scene) || !SetUpStage(o)) return 2;
    rt.LoadSceneNow(scene);

    const double target = 1.0 / 60.0;
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    auto* draw = rt.FindModule<engine::DebugShapeDraw>();
    bool pauseSeen = false;
    SDL_AddEventWatch(WatchPause, &pauseSeen);
    while (!engine::Application::quitRequested() && !g_stopRequested) {
        if (!rt.video().PollEvents(rt.input().queue())) break;
        if (pauseSeen) {
            pauseSeen = false;
            platform.Pause();
        }
        uint64_t now = SDL_GetPerformanceCounter();
        double delta = static_cast<double>(now - last) / static_cast<double>(freq);
        last = now;
        rt.SetScreenSize(rt.video().size());
        rt.video().BeginFrame(draw->background);
        rt.RunFrame(delta);
        rt.video().EndFrame();
        // Vsync usually paces us; this keeps 60 frames a second where it does not.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
        if (spent < target) SDL_Delay(static_cast<uint32_t>((target - spent) * 1000.0));
    }
    SDL_DelEventWatch(WatchPause, &pauseSeen);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    CLI::App app{"The game"};
    Options o;
    AddOptions(app, o);
    CLI11_PARSE(app, argc, argv);
    Finish(app, o);
    if (const auto refusal = Refusal(o)) {
        engine::LogError("{}", *refusal);
        return 2;
    }
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);

    int exitCode = 0;
    auto platform = GamePlatform::Start({.headless = o.headless, .dataDir = o.dataDir, .settings = o.settings}, exitCode);
    if (!platform) return exitCode;
    // The runtime lives inside the run, so its objects are gone before the platform's exit path.
    exitCode = o.headless ? RunHeadless(o, *platform) : RunWindow(o, *platform);
    platform->Exit();
    GameServices::Unbind();
    return exitCode;
}
