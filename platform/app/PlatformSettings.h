#pragma once
// Start-up settings of the platform layer, merged from four sources, lowest priority first:
// the committed content file, settings.json in the data folder, GAME_<KEY> environment variables,
// and the command line's --set key=value.
//
// Secret keys (credentials) are taken only from the data-folder file and the environment: the
// content file is committed and a command line is readable by every user on the machine, so a
// secret met there is ignored with a warning that names the key, never the value.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SettingOrigin { Default, Content, DataFolder, Environment, CommandLine, Code };

struct SettingsSources {
    // content/settings/platform.json; empty reads nothing.
    std::filesystem::path contentFile;
    // --data-dir; wins over every other way of naming the data folder.
    std::optional<std::filesystem::path> dataDir;
    // Each "key=value" of --set, in command-line order.
    std::vector<std::string> commandLine;
    // Looks up an environment variable; the process environment when empty.
    std::function<std::optional<std::string>(const std::string& name)> environment;
};

class PlatformSettings {
public:
    PlatformSettings() = default;

    // Never fails: an unreadable or malformed source is logged and skipped.
    static PlatformSettings Load(const SettingsSources& sources);

    // Programmatic values (tests, tools); they rank above every source.
    void Override(std::string key, std::string value);

    bool Has(std::string_view key) const;
    std::string String(std::string_view key, std::string_view fallback = {}) const;
    // Out-of-range values are clamped and unreadable ones give the fallback, each with a warning.
    std::int64_t Int(std::string_view key, std::int64_t fallback, std::int64_t min, std::int64_t max) const;
    double Double(std::string_view key, double fallback, double min, double max) const;
    bool Bool(std::string_view key, bool fallback) const;
    SettingOrigin Origin(std::string_view key) const;

    // The data folder chosen at load: --data-dir, else data.dir from any source, else the XDG
    // data home joined with the application id. Empty when no home can be found.
    const std::filesystem::path& DataFolderPath() const { return dataFolder_; }

    // Every value for a start-up log line; secrets read "***".
    std::vector<std::pair<std::string, std::string>> Describe() const;

    static bool IsSecret(std::string_view key);
    // GAME_<KEY>: upper case, '.' as '_'.
    static std::string EnvironmentName(std::string_view key);

private:
    struct Entry {
        std::string value;
        SettingOrigin origin;
    };
    void Put(std::string key, std::string value, SettingOrigin origin);
    void LoadFile(const std::filesystem::path& file, SettingOrigin origin);

    std::map<std::string, Entry, std::less<>> values_;
    std::filesystem::path dataFolder_;
};

}  // namespace platform
