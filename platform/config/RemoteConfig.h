#pragma once
// Values the operators can change without a release: defaults compiled into the game, overlaid
// by the last activated fetch. Nothing is cached on disk, so every run starts from the defaults.
#include "platform/app/PlatformSettings.h"
#include "platform/task/MainThreadQueue.h"
#include "platform/task/Task.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Files;
class HttpClient;
class Reachability;

using ConfigValue = std::variant<bool, std::int64_t, double, std::string>;

class RemoteConfig {
public:
    // remote_config.source: empty (never fetches), a file name below the data folder's files/,
    // or an https address. Reachability may be null (always online).
    RemoteConfig(const PlatformSettings& settings, MainThreadQueue& queue, Files& files, HttpClient& http,
                 Reachability* reachability);

    Task<void> SetDefaults(std::map<std::string, ConfigValue> defaults);
    // A fetch within `maxAge` of the last good one completes from memory. Faults (defaults kept)
    // offline, without a source, and on a body that isn't a JSON object.
    Task<void> Fetch(std::chrono::seconds maxAge = {});
    // True when the active values changed.
    Task<bool> Activate();

    // Unknown keys give false, 0, 0.0 or ""; a value that doesn't read as the asked kind gives
    // the same, with one warning.
    bool GetBool(std::string_view key) const;
    std::int64_t GetLong(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    // Key and text of every active value, for the start-up log.
    std::vector<std::pair<std::string, std::string>> All() const;

private:
    using Values = std::map<std::string, ConfigValue, std::less<>>;
    const ConfigValue* Find(std::string_view key) const;
    void Accept(TaskSource<void> source, const std::string& body);
    void Rebuild();

    std::string source_;
    MainThreadQueue& queue_;
    Files& files_;
    HttpClient& http_;
    Reachability* reachability_;
    Values defaults_;
    Values fetched_;
    std::optional<Values> pending_;
    Values active_;
    std::optional<std::chrono::steady_clock::time_point> lastGoodFetch_;
};

}  // namespace platform
