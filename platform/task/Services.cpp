/*
 * Builds the platform's services and drives them through the frame and the game's life events.
 * Start and ForTests each prepare settings and a data folder, then hand both to Init, which takes
 * the instance lock, creates the services and registers their pumps last. BeginFrame stores the
 * frame's delta before it runs the pumps, since a pump takes no arguments and the ad pump reads
 * the delta from the member. Shutdown goes through OnExit, which acts once and which the
 * destructor calls if nobody else has.
 */
#include "platform/task/Services.h"

#include "engine/log/Log.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/TestAdProvider.h"
#include "platform/analytics/JsonLinesSink.h"
#include "platform/app/Clipboard.h"
#include "platform/app/Device.h"
#include "platform/app/Haptics.h"
#include "platform/app/Permissions.h"
#include "platform/app/Reachability.h"
#include "platform/app/UrlOpener.h"
#include "platform/app/AppInfo.h"
#include "platform/config/RemoteConfig.h"
#include "platform/db/DbClient.h"
#include "platform/db/DbConfig.h"
#include "platform/files/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetworkTime.h"
#include "platform/net/TcpClient.h"
#include "platform/prefs/Preferences.h"

#include <fmt/format.h>

#include <cassert>

namespace platform {
namespace {

// ISO UTC with milliseconds, the analytics time stamp.
std::string IsoMillis(const engine::DateTime& t) {
    engine::DateTime utc = t.ToUniversalTime();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                       utc.Minute(), utc.Second(), utc.Millisecond());
}

}  // namespace

std::unique_ptr<Services> Services::Start(ServicesOptions options, StartError* error) {
    auto folder = DataFolder::Open(options.settings.DataFolderPath());
    if (!folder) {
        // The false marks a folder that could not be opened, as opposed to one held by another
        // process.
        if (error) *error = {false, "cannot open the data folder " + options.settings.DataFolderPath().string()};
        return nullptr;
    }
    std::unique_ptr<Services> services(new Services());
    // A failed Init destroys the half-built object here; prefs_ is still null then, so the
    // destructor skips OnExit.
    if (!services->Init(std::move(options), std::move(*folder), error)) return nullptr;
    return services;
}

std::unique_ptr<Services> Services::ForTests(const std::filesystem::path& folder,
                                             std::vector<std::pair<std::string, std::string>> settings) {
    ServicesOptions options;
    SettingsSources sources;
    sources.dataDir = folder;
    // Tests see none of the developer's environment.
    sources.environment = [](const std::string&) { return std::optional<std::string>{}; };
    options.settings = PlatformSettings::Load(sources);
    options.settings.Override("net.reachability", "online");
    options.settings.Override("db.deterministic", "true");
    // Applied last, so a test can replace the forced values above, for example with its own
    // net.reachability.
    for (auto& [key, value] : settings) options.settings.Override(std::move(key), std::move(value));
    options.headless = true;
    auto services = std::unique_ptr<Services>(new Services());
    // Made before Init because the options only borrow the clock; the Services object keeps it
    // alive.
    services->ownClock_ = std::make_unique<engine::FakeWallClock>();
    options.wallClock = services->ownClock_.get();
    auto data = DataFolder::Open(folder);
    if (!data || !services->Init(std::move(options), std::move(*data), nullptr)) return nullptr;
    return services;
}

bool Services::Init(ServicesOptions options, DataFolder folder, StartError* error) {
    settings_ = std::move(options.settings);
    headless_ = options.headless;
    clock_ = options.wallClock ? options.wallClock : &engine::WallClock::Current();
    folder_ = std::move(folder);
    std::string why;
    bool inUse = false;
    // Taken before preferences, files or the database open, so a second process stops here without
    // touching them.
    lock_ = InstanceLock::Acquire(*folder_, &why, &inUse);
    if (!lock_) {
        engine::LogError("platform.services: {}: {}", folder_->Path().string(), why);
        if (error) *error = {inUse, why};
        return false;
    }

    prefs_ = Preferences::Open(*folder_);
    files_ = std::make_unique<Files>(*folder_);
    reachability_ = std::make_unique<Reachability>(settings_);
    device_ = std::make_unique<Device>(settings_, *folder_);
    clipboard_ = std::make_unique<Clipboard>(!headless_);
    haptics_ = std::make_unique<Haptics>();
    permissions_ = std::make_unique<Permissions>(taskQueue_);
    urlOpener_ = std::make_unique<UrlOpener>(!headless_);
    analytics_ = std::make_unique<Analytics>(std::make_unique<JsonLinesSink>(folder_->Path()),
                                             [clock = clock_] { return IsoMillis(clock->UtcNow()); });
    http_ = std::make_unique<HttpClient>(settings_);
    // Created ahead of NetworkTime, which is handed a reference to it, just as RemoteConfig needs
    // files_, http_ and reachability_ to exist.
    tcp_ = std::make_unique<TcpClient>(taskQueue_);
    time_ = std::make_unique<NetworkTime>(settings_, *tcp_, taskQueue_, *clock_);
    config_ = std::make_unique<RemoteConfig>(settings_, taskQueue_, *files_, *http_, reachability_.get());

    presenter_ = options.presenter;
    if (!presenter_) {
        ownPresenter_ = std::make_unique<RecordingPresenter>();
        presenter_ = ownPresenter_.get();
    }
    std::string provider = settings_.String("ads.provider", "test");
    if (provider != "test") {
        engine::LogError("platform.ads: ads.provider '{}' is not built; using the test provider", provider);
    }
    ads_ = std::make_unique<TestAdProvider>(TestAdSettings::FromSettings(settings_), *presenter_, reachability_.get());

    OpenDatabase(options.contentFolder);

    // The null check matters after OnExit: the exit hook destroys the client, but the pump stays
    // registered.
    pumps_.Add(PumpStage::Database, "database", [this] { if (database_) database_->Pump(); },
               [this] { database_.reset(); });
    pumps_.Add(PumpStage::Http, "http", [this] { http_->Drain(); });
    pumps_.Add(PumpStage::Tasks, "tasks", [this] {
        // Queued answers are applied first, so one that has already arrived comes ahead of this
        // frame's deadline check.
        taskQueue_.Drain();
        tcp_->CheckDeadlines();
    });
    pumps_.Add(PumpStage::Ads, "ads", [this] { ads_->Pump(realDelta_); });
    return true;
}

void Services::OpenDatabase(const std::filesystem::path& contentFolder) {
    auto config = db::DbConfig::FromSettings([this](std::string_view key) -> std::optional<std::string> {
        // Keeps an unset key distinct from one set to an empty string.
        if (!settings_.Has(key)) return std::nullopt;
        return settings_.String(key);
    });
    config.dataFolder = folder_->Path();
    config.userAgent = AppInfo::Id(settings_) + "/" + AppInfo::Version();
    if (!settings_.Has("db.seed")) config.seedFile = "online/seed.json";
    // With content folder /game/content and no db.seed, this gives /game/content/online/seed.json;
    // an absolute path stays as it is.
    if (!config.seedFile.empty() && config.seedFile.is_relative()) {
        if (contentFolder.empty()) {
            // Only a seed named in the settings earns a warning; the default is dropped silently,
            // as in ForTests, which passes no content folder.
            if (settings_.Has("db.seed")) {
                engine::LogWarning("platform.db: db.seed '{}' is relative and no content folder is known; no seed",
                                   config.seedFile.string());
            }
            config.seedFile.clear();
        } else {
            config.seedFile = contentFolder / config.seedFile;
        }
    }
    database_ = db::DbClient::Create(config);
}

db::DbClient& Services::Database() {
    assert(database_ && "the database is closed once OnExit has run");
    return *database_;
}

Services::~Services() {
    if (!exited_ && prefs_) OnExit();
}

void Services::BeginFrame(double realDelta) {
    realDelta_ = realDelta;
    // True in the first frame only, and done before the pumps so that preference writes from their
    // callbacks already belong to the frame loop.
    if (frames_++ == 0) prefs_->SetFrameLoop(true);
    pumps_.RunAll();
}

void Services::EndFrame() { prefs_->EndFrame(); }

void Services::FlushAll(bool checkpoint) {
    prefs_->Flush(std::chrono::seconds{2}, checkpoint);
    analytics_->Flush();
}

void Services::OnPause() { FlushAll(true); }

void Services::OnSceneChange() { FlushAll(false); }

void Services::OnExit() {
    if (exited_) return;
    // Set before the hooks run, so an OnExit call from inside one returns at once.
    exited_ = true;
    // Runs ahead of the flush so that preferences and events written by the last callbacks are
    // still saved.
    pumps_.RunExit();
    FlushAll(true);
    prefs_->SetFrameLoop(false);
}

// Init registers the built-in pumps first, so one added here runs after the built-in pump of its
// stage.
int Services::AddPump(PumpStage stage, std::string name, Pumps::Drain drain, Pumps::Exit onExit) {
    return pumps_.Add(stage, std::move(name), std::move(drain), std::move(onExit));
}

// During BeginFrame this only marks the pump, which is erased once all have run. Its exit hook is
// dropped with it.
void Services::RemovePump(int id) { pumps_.Remove(id); }

}  // namespace platform
