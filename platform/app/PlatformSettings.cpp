/*
 * Collects settings as text in one map, each value tagged with its origin, and parses them into
 * numbers or flags when asked. Load writes its sources in rising priority through Put, which
 * replaces earlier entries, so the order of those steps is the precedence rule. The data folder
 * must be found before its settings.json can be read, so environment and command-line values are
 * first tried on a temporary copy. The typed getters turn bad input into a fallback or a clamped
 * value plus a warning, so callers need no error path.
 */
#include "platform/app/PlatformSettings.h"

#include "engine/log/Log.h"
#include "platform/app/AppInfo.h"
#include "platform/json/JsonLimits.h"

#include <sys/stat.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// Adding a key here makes Load drop it from the content file and the command line, and makes
// Describe mask it.
constexpr std::string_view kSecretKeys[] = {"db.token", "dev.access_code"};

// Every key the layer reads, so each can be named by its environment variable even when no file
// mentions it.
constexpr std::string_view kKnownKeys[] = {
    "app.id", "data.dir", "net.reachability", "http.connect_timeout_ms", "http.read_timeout_ms",
    "http.deadline_ms", "http.max_response_bytes", "http.ca_file", "time.host", "time.port",
    "time.deadline_ms", "db.backend", "db.url", "db.token", "db.token_in_query", "db.transaction_attempts",
    "db.seed", "db.deterministic", "remote_config.source", "ads.provider", "ads.rewarded_unit",
    "ads.interstitial_unit", "ads.test.load_delay_s", "ads.test.show_s", "ads.test.no_fill",
    "ads.test.fail_show", "ads.test.close_early", "device.id", "device.name", "device.language",
    "device.region", "dev.access_code"};

constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

const char* OriginName(SettingOrigin origin) {
    switch (origin) {
        case SettingOrigin::Default: return "default";
        case SettingOrigin::Content: return "content settings";
        case SettingOrigin::DataFolder: return "data-folder settings";
        case SettingOrigin::Environment: return "environment";
        case SettingOrigin::CommandLine: return "command line";
        case SettingOrigin::Code: return "code";
    }
    return "?";
}

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
}

// With the id "com.a.b", an XDG_DATA_HOME of "/srv/x" gives "/srv/x/com.a.b"; otherwise a HOME of
// "/home/u" gives "/home/u/.local/share/com.a.b". With neither, the path is empty and Load reads
// no data-folder file.
std::filesystem::path DefaultDataHome(const std::string& appId,
                                      const std::function<std::optional<std::string>(const std::string&)>& env) {
    // XDG asks for an absolute path; a relative one is to be ignored.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && (*xdg)[0] == '/') {
        return std::filesystem::path(*xdg) / appId;
    }
    if (auto home = env("HOME"); home && !home->empty()) {
        return std::filesystem::path(*home) / ".local" / "share" / appId;
    }
    return {};
}

}  // namespace

bool PlatformSettings::IsSecret(std::string_view key) {
    for (auto secret : kSecretKeys) {
        if (key == secret) return true;
    }
    return false;
}

// "db.token_in_query" becomes GAME_DB_TOKEN_IN_QUERY. Dots and underscores end up alike, so keys
// that differ only in those would share one variable.
std::string PlatformSettings::EnvironmentName(std::string_view key) {
    std::string name = "GAME_";
    // The cast matters because toupper is undefined for negative char values.
    for (char c : key) name += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// The last writer wins and its origin replaces the old one, so callers set the priority by the
// order of their calls.
void PlatformSettings::Put(std::string key, std::string value, SettingOrigin origin) {
    values_.insert_or_assign(std::move(key), Entry{std::move(value), origin});
}

// Changes only the stored value: overriding "data.dir" after Load doesn't move DataFolderPath.
void PlatformSettings::Override(std::string key, std::string value) {
    Put(std::move(key), std::move(value), SettingOrigin::Code);
}

// A file that can't be parsed as an object contributes nothing, while a single unusable value
// costs only its own key.
void PlatformSettings::LoadFile(const std::filesystem::path& file, SettingOrigin origin) {
    std::error_code ec;
    // A missing file is normal and passes without a warning.
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::LogWarning("platform.settings: cannot read {}", file.string());
        return;
    }
    std::string text;
    // One byte more than the limit is requested, so an oversized file still exceeds maxBytes after
    // the read instead of passing for one that just fits.
    text.resize(kMaxSettingsFileBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    std::string error;
    auto doc = json::ParseLimited(text, {.maxBytes = kMaxSettingsFileBytes, .maxDepth = 8}, &error);
    if (!doc || !doc->is_object()) {
        engine::LogWarning("platform.settings: {} is not a JSON object ({}); it is ignored", file.string(),
                           doc ? "another kind of value" : error);
        return;
    }

    bool allowSecrets = origin == SettingOrigin::DataFolder;
    if (allowSecrets) {
        // A credential readable by other users of the machine is as good as published; like ssh
        // with its keys, refuse to use one from such a file rather than quietly trusting it.
        struct stat st {};
        // Any group or other permission bit counts: 0600 passes, 0644 doesn't. The file's ordinary
        // keys are still loaded.
        if (::stat(file.c_str(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
            for (auto& [key, value] : doc->items()) {
                if (IsSecret(key)) {
                    engine::LogWarning(
                        "platform.settings: secret '{}' in {} is ignored: the file is readable by other users "
                        "(chmod 600 it)",
                        key, file.string());
                }
            }
            allowSecrets = false;
        }
    }

    for (auto& [key, value] : doc->items()) {
        // Only the content file is reported here; secrets in a data-folder file with open
        // permissions were already named above.
        if (IsSecret(key) && !allowSecrets) {
            if (origin == SettingOrigin::Content) {
                engine::LogWarning("platform.settings: secret '{}' found in committed {} is ignored", key,
                                   file.string());
            }
            continue;
        }
        std::string text;
        if (value.is_string()) {
            text = value.get<std::string>();
        } else if (value.is_boolean()) {
            text = value.get<bool>() ? "true" : "false";
        } else if (value.is_number()) {
            // Numbers are kept as text like everything else: 5000 becomes "5000", which Int or
            // Double parses when asked.
            text = value.dump();
        } else {
            engine::LogWarning("platform.settings: '{}' in {} is not a string, number or bool; ignored", key,
                               file.string());
            continue;
        }
        Put(key, std::move(text), origin);
    }
}

PlatformSettings PlatformSettings::Load(const SettingsSources& sources) {
    auto env = sources.environment ? sources.environment : ProcessEnvironment;
    PlatformSettings settings;
    if (!sources.contentFile.empty()) settings.LoadFile(sources.contentFile, SettingOrigin::Content);

    // The command line is parsed before the data-folder file is read, since it can name the folder.
    std::vector<std::pair<std::string, std::string>> commandLine;
    for (const auto& item : sources.commandLine) {
        // Splits at the first '=', so "a=b=c" sets "a" to "b=c", and "=x" is refused for having no
        // key.
        auto eq = item.find('=');
        if (eq == std::string::npos || eq == 0) {
            // Logs only what precedes '=', so a value never reaches the log.
            engine::LogWarning("platform.settings: --set wants key=value; '{}' ignored",
                               item.substr(0, item.find('=')));
            continue;
        }
        std::string key = item.substr(0, eq);
        if (IsSecret(key)) {
            engine::LogWarning(
                "platform.settings: secret '{}' refused on the command line (other users can read it); put it "
                "in the data folder's settings.json or {}",
                key, EnvironmentName(key));
            continue;
        }
        commandLine.emplace_back(std::move(key), item.substr(eq + 1));
    }

    auto applyEnvironment = [&](std::string_view key) {
        // A variable that is set but empty still replaces the lower sources; only nullopt leaves
        // them alone.
        if (auto v = env(EnvironmentName(key))) settings.Put(std::string(key), *v, SettingOrigin::Environment);
    };

    // Where the data folder is: the most specific source that names it.
    std::filesystem::path dataDir;
    {
        // The copy shows what the location keys will be once every source but settings.json is
        // applied, without putting those values into settings ahead of their turn. If the content
        // file says "/a", the environment "/b" and --set "/c", the probe answers "/c".
        PlatformSettings probe = settings;
        // Only these two keys affect the location: one names the folder, the other is the last
        // part of the default path.
        for (std::string key : {"data.dir", "app.id"}) {
            if (auto v = env(EnvironmentName(key))) probe.Put(key, *v, SettingOrigin::Environment);
        }
        for (auto& [k, v] : commandLine) probe.Put(k, v, SettingOrigin::CommandLine);
        if (sources.dataDir) {
            dataDir = *sources.dataDir;
        } else if (auto named = probe.String("data.dir"); !named.empty()) {
            dataDir = named;
        } else {
            dataDir = DefaultDataHome(AppInfo::Id(probe), env);
        }
    }
    settings.dataFolder_ = dataDir;
    // Read after the content file and before the environment, which gives it its place in the
    // priority order.
    if (!dataDir.empty()) settings.LoadFile(dataDir / "settings.json", SettingOrigin::DataFolder);

    for (auto key : kKnownKeys) applyEnvironment(key);
    // Keys found only in a file get their variable checked too: an unlisted "foo.bar" in
    // settings.json can be replaced by GAME_FOO_BAR. The names are gathered first so that the map
    // isn't written to while it is being walked.
    std::vector<std::string> seen;
    for (auto& [key, entry] : settings.values_) seen.push_back(key);
    for (auto& key : seen) applyEnvironment(key);

    // Applied in the order given, so a key repeated on the command line takes its last value.
    for (auto& [k, v] : commandLine) settings.Put(k, v, SettingOrigin::CommandLine);
    // Comes last so that "data.dir" matches the folder actually chosen; a "data.dir" inside
    // settings.json can't point anywhere else.
    settings.Put("data.dir", dataDir.string(), sources.dataDir ? SettingOrigin::CommandLine : SettingOrigin::Default);
    return settings;
}

bool PlatformSettings::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

// The fallback is for absent keys only; a value stored as "" is returned as "".
std::string PlatformSettings::String(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second.value;
}

// An absent key reports Default, so use Has to tell whether a value exists.
SettingOrigin PlatformSettings::Origin(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? SettingOrigin::Default : it->second.origin;
}

// With a range of 1 to 10, "99" gives 10 and "0" gives 1, while "12ms" gives the fallback. The
// fallback itself isn't checked against the range.
std::int64_t PlatformSettings::Int(std::string_view key, std::int64_t fallback, std::int64_t min,
                                   std::int64_t max) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& text = it->second.value;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed, so trailing units, leading spaces and empty text fail. A
    // number too large for 64 bits fails here as well and gives the fallback, not max.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        engine::LogWarningOnce("settings-int:" + std::string(key),
                               "platform.settings: '{}' from the {} is not a whole number; using {}", key,
                               OriginName(it->second.origin), fallback);
        return fallback;
    }
    if (v < min || v > max) {
        std::int64_t clamped = v < min ? min : max;
        engine::LogWarningOnce("settings-range:" + std::string(key),
                               "platform.settings: '{}' = {} is outside {}..{}; using {}", key, v, min, max, clamped);
        return clamped;
    }
    return v;
}

double PlatformSettings::Double(std::string_view key, double fallback, double min, double max) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& text = it->second.value;
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars accepts "inf" and "nan", and a NaN would slip through the range test below
    // because both comparisons are false for it.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) {
        engine::LogWarningOnce("settings-double:" + std::string(key),
                               "platform.settings: '{}' from the {} is not a number; using {}", key,
                               OriginName(it->second.origin), fallback);
        return fallback;
    }
    if (v < min || v > max) {
        double clamped = v < min ? min : max;
        engine::LogWarningOnce("settings-range:" + std::string(key),
                               "platform.settings: '{}' = {} is outside {}..{}; using {}", key, v, min, max, clamped);
        return clamped;
    }
    return v;
}

// Case is ignored, so "ON" and "Yes" are true. Empty text means false rather than the fallback,
// which lets a variable set to nothing switch a flag off.
bool PlatformSettings::Bool(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    std::string lower;
    for (char c : it->second.value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
    if (lower == "false" || lower == "0" || lower == "no" || lower == "off" || lower.empty()) return false;
    engine::LogWarningOnce("settings-bool:" + std::string(key),
                           "platform.settings: '{}' from the {} is not true or false; using {}", key,
                           OriginName(it->second.origin), fallback);
    return fallback;
}

std::vector<std::pair<std::string, std::string>> PlatformSettings::Describe() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, entry] : values_) {
        // An empty secret is shown as empty, so the log tells a blank credential from a filled one
        // without revealing it.
        out.emplace_back(key, IsSecret(key) ? (entry.value.empty() ? "" : "***") : entry.value);
    }
    return out;
}

}  // namespace platform
