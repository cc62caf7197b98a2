#pragma once
// The platform's per-frame pump and owner of its long-lived services.
//
// apps/game connects BeginFrame to Runtime::beginFrame and EndFrame to Runtime::endFrame, and
// calls OnPause, OnSceneChange and OnExit from the matching engine events. BeginFrame drains
// every worker's answers in a fixed order (database callbacks, HTTP completions, tasks, ad
// events), so a callback never runs inside the call that started its request, never on a
// worker, and at the earliest in the next frame.
#include "engine/text/WallClock.h"
#include "platform/app/DataFolder.h"
#include "platform/app/PlatformSettings.h"
#include "platform/task/MainThreadQueue.h"
#include "platform/task/Pumps.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Preferences;
class Reachability;
class Clipboard;
class Haptics;
class Permissions;
class UrlOpener;
class Device;
class HttpClient;
class TcpClient;
class NetworkTime;
class RemoteConfig;
class Analytics;
class AdProvider;
class AdPresenter;
class Files;
namespace db {
class DbClient;
}

struct ServicesOptions {
    PlatformSettings settings;
    // Headless runs record what a window build would launch or show (web addresses, clipboard).
    bool headless = true;
    // The wall clock for time stamps and fallbacks (fake in headless runs, so a run stays
    // repeatable); not owned. WallClock::Current() when null.
    engine::WallClock* wallClock = nullptr;
    // Not owned; a recording one is made when null.
    AdPresenter* presenter = nullptr;
    // The content folder, below which a relative db.seed names its file; with none, a relative
    // seed is left out.
    std::filesystem::path contentFolder;
};

// Why Start gave no services.
struct StartError {
    // Another process holds the data folder: the game exits with kExitDataFolderInUse.
    bool folderInUse = false;
    std::string text;
};

class Services {
public:
    // The game's start-up: opens the data folder named by the settings and takes its instance
    // lock. None, with the reason in `error`, when the folder can't be made or is in use.
    static std::unique_ptr<Services> Start(ServicesOptions options, StartError* error = nullptr);
    // A service set on a temporary folder for tests, with a fake wall clock, reachability forced
    // online and a deterministic embedded database without a seed (an absolute db.seed setting
    // gives it one); extra settings rank above the defaults.
    static std::unique_ptr<Services> ForTests(const std::filesystem::path& folder,
                                              std::vector<std::pair<std::string, std::string>> settings = {});

    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Once per frame, before any sequence resumes or any Update runs.
    void BeginFrame(double realDelta);
    // After deferred destruction: hands the frame's preference changes to the writer.
    void EndFrame();
    // Focus lost or going to the background; a scene change; the end of the run. Each flushes
    // preferences (bounded wait) and analytics; OnExit also runs the pumps' exit hooks (the
    // database gets 2 s for its queue, then is closed) and ends the frame loop, so later writes
    // commit at once again.
    void OnPause();
    void OnSceneChange();
    void OnExit();

    // Registers a drain that runs in every BeginFrame at its stage, in registration order.
    int AddPump(PumpStage stage, std::string name, Pumps::Drain drain, Pumps::Exit onExit = {});
    void RemovePump(int id);

    // Where workers post task completions; drained at the Tasks stage.
    MainThreadQueue& TaskQueue() { return taskQueue_; }

    const PlatformSettings& Settings() const { return settings_; }
    const DataFolder& Folder() const { return *folder_; }
    Preferences& Prefs() { return *prefs_; }
    Files& GameFiles() { return *files_; }
    Reachability& Net() { return *reachability_; }
    Device& DeviceInfo() { return *device_; }
    Clipboard& Clip() { return *clipboard_; }
    Haptics& Vibration() { return *haptics_; }
    Permissions& Permission() { return *permissions_; }
    UrlOpener& Urls() { return *urlOpener_; }
    HttpClient& Http() { return *http_; }
    // The database the settings name (db.backend); its callbacks run in BeginFrame. Valid until
    // OnExit, which closes it.
    db::DbClient& Database();
    TcpClient& Tcp() { return *tcp_; }
    NetworkTime& Time() { return *time_; }
    RemoteConfig& Config() { return *config_; }
    Analytics& Events() { return *analytics_; }
    AdProvider& Ads() { return *ads_; }
    AdPresenter& Presenter() { return *presenter_; }
    engine::WallClock& Clock() { return *clock_; }

    bool Headless() const { return headless_; }
    std::uint64_t FrameCount() const { return frames_; }

private:
    Services() = default;
    bool Init(ServicesOptions options, DataFolder folder, StartError* error);
    void OpenDatabase(const std::filesystem::path& contentFolder);
    void FlushAll(bool checkpoint);

    PlatformSettings settings_;
    bool headless_ = true;
    std::unique_ptr<engine::FakeWallClock> ownClock_;
    engine::WallClock* clock_ = nullptr;
    double realDelta_ = 0;
    std::optional<DataFolder> folder_;
    std::optional<InstanceLock> lock_;
    Pumps pumps_;
    MainThreadQueue taskQueue_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Reachability> reachability_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Clipboard> clipboard_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<Permissions> permissions_;
    std::unique_ptr<UrlOpener> urlOpener_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<AdPresenter> ownPresenter_;
    AdPresenter* presenter_ = nullptr;
    std::unique_ptr<AdProvider> ads_;
    // Declared last so they are destroyed first: once they are gone no worker answer can reach
    // the services above.
    std::unique_ptr<RemoteConfig> config_;
    std::unique_ptr<NetworkTime> time_;
    std::unique_ptr<TcpClient> tcp_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<db::DbClient> database_;
    std::uint64_t frames_ = 0;
    bool exited_ = false;
};

}  // namespace platform
