#include "platform/task/Services.h"

#include "engine/log/Log.h"
#include "platform/files/Files.h"
#include "platform/prefs/Preferences.h"

namespace platform {

std::unique_ptr<Services> Services::Start(ServicesOptions options, std::string* error) {
    auto folder = DataFolder::Open(options.settings.DataFolderPath());
    if (!folder) {
        if (error) *error = "cannot open the data folder " + options.settings.DataFolderPath().string();
        return nullptr;
    }
    std::unique_ptr<Services> services(new Services());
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
    for (auto& [key, value] : settings) options.settings.Override(std::move(key), std::move(value));
    options.headless = true;
    return Start(std::move(options));
}

bool Services::Init(ServicesOptions options, DataFolder folder, std::string* error) {
    settings_ = std::move(options.settings);
    headless_ = options.headless;
    utcNow_ = options.utcNow ? std::move(options.utcNow) : [] { return std::chrono::system_clock::now(); };
    folder_ = std::move(folder);
    std::string why;
    lock_ = InstanceLock::Acquire(*folder_, &why);
    if (!lock_) {
        engine::LogError("platform.services: {}: {}", folder_->Path().string(), why);
        if (error) *error = why;
        return false;
    }
    prefs_ = Preferences::Open(*folder_);
    files_ = std::make_unique<Files>(*folder_);
    pumps_.Add(PumpStage::Tasks, "tasks", [this] { taskQueue_.Drain(); });
    return true;
}

Services::~Services() {
    if (!exited_) OnExit();
}

void Services::BeginFrame(double realDelta) {
    (void)realDelta;
    if (frames_++ == 0) prefs_->SetFrameLoop(true);
    pumps_.RunAll();
}

void Services::EndFrame() { prefs_->EndFrame(); }

void Services::FlushAll(bool checkpoint) { prefs_->Flush(std::chrono::seconds{2}, checkpoint); }

void Services::OnPause() { FlushAll(true); }

void Services::OnSceneChange() { FlushAll(false); }

void Services::OnExit() {
    if (exited_) return;
    exited_ = true;
    pumps_.RunExit();
    FlushAll(true);
    prefs_->SetFrameLoop(false);
}

int Services::AddPump(PumpStage stage, std::string name, Pumps::Drain drain, Pumps::Exit onExit) {
    return pumps_.Add(stage, std::move(name), std::move(drain), std::move(onExit));
}

void Services::RemovePump(int id) { pumps_.Remove(id); }

}  // namespace platform
