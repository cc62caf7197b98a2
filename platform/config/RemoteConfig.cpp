/*
 * Merges fetched key/value pairs over the game's defaults and converts them on reading. Fetch gets
 * a JSON body from a file or over HTTP, and Accept parses it into pending_, which the getters
 * don't see. Activate moves pending_ into fetched_ and rebuilds active_, the one map that lookups
 * use, so new values appear only after both steps. Task results are posted to the main-thread
 * queue instead of being set directly.
 */
#include "platform/config/RemoteConfig.h"

#include "engine/log/Log.h"
#include "platform/app/Reachability.h"
#include "platform/files/FileName.h"
#include "platform/files/Files.h"
#include "platform/json/JsonLimits.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace platform {
namespace {

constexpr std::size_t kMaxBodyBytes = 64 * 1024;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Text(const ConfigValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return fmt::format("{}", *d);
    return std::get<std::string>(v);
}

void WarnKind(std::string_view key, const char* kind) {
    // The kind is part of the once-key, so a key misread both as a bool and as a number is
    // reported for each.
    engine::LogWarningOnce("remote-config:" + std::string(key) + ":" + kind,
                           "platform.config: '{}' does not read as {}; using the zero value", key, kind);
}

}  // namespace

RemoteConfig::RemoteConfig(const PlatformSettings& settings, MainThreadQueue& queue, Files& files, HttpClient& http,
                           Reachability* reachability)
    : source_(settings.String("remote_config.source")),
      queue_(queue),
      files_(files),
      http_(http),
      reachability_(reachability) {}

Task<void> RemoteConfig::SetDefaults(std::map<std::string, ConfigValue> defaults) {
    defaults_.clear();
    // The parameter's map type has another comparator than Values, so the entries are moved over
    // one by one. Values fetched earlier stay in fetched_ and still win after the rebuild.
    for (auto& [k, v] : defaults) defaults_.emplace(k, std::move(v));
    Rebuild();
    TaskSource<void> source;
    queue_.Post([source]() mutable { source.Complete(); });
    return source.GetTask();
}

void RemoteConfig::Rebuild() {
    // Starts again from the defaults so that keys gone from fetched_ fall back. Defaults {a:1,
    // b:2} with fetched {b:5, c:7} give {a:1, b:5, c:7}.
    active_ = defaults_;
    for (auto& [k, v] : fetched_) active_.insert_or_assign(k, v);
}

Task<void> RemoteConfig::Fetch(std::chrono::seconds maxAge) {
    TaskSource<void> source;
    Task<void> task = source.GetTask();
    // An empty error string means success; any other text becomes the task's fault.
    auto answer = [this, source](std::string error) mutable {
        queue_.Post([source, error = std::move(error)]() mutable {
            if (error.empty()) {
                source.Complete();
            } else {
                source.Fault(error);
            }
        });
    };
    // A maxAge of zero, the default, skips this shortcut and fetches again. With 60 seconds, a
    // good fetch 45 seconds ago completes at once, while one exactly 60 seconds old is repeated.
    // The shortcut leaves pending_ alone, so values not yet activated remain waiting.
    if (lastGoodFetch_ && maxAge.count() > 0 && std::chrono::steady_clock::now() - *lastGoodFetch_ < maxAge) {
        answer({});
        return task;
    }
    if (source_.empty()) {
        answer("no remote_config.source");
        return task;
    }
    // Without a scheme the source is a file name. This branch returns before the reachability
    // check, so a local file also works offline.
    if (source_.find("://") == std::string::npos) {
        auto name = FileName::Make(source_);
        if (!name) {
            engine::LogWarningOnce("remote-config-name", "platform.config: remote_config.source is neither a file name "
                                   "nor an https address");
            answer("bad remote_config.source");
            return task;
        }
        auto body = files_.Read(*name, kMaxBodyBytes);
        if (!body) {
            answer("cannot read " + name->Text());
            return task;
        }
        Accept(source, *body);
        return task;
    }
    auto url = ParseUrl(source_);
    // Plain http passes only when the host is a loopback literal, which allows a server on the
    // same machine.
    if (!url || (!url->Secure() && !url->HostIsLoopbackLiteral())) {
        engine::LogWarningOnce("remote-config-url", "platform.config: remote_config.source must be an https address");
        answer("bad remote_config.source");
        return task;
    }
    if (reachability_ && !reachability_->IsOnline()) {
        answer("offline");
        return task;
    }
    HttpRequest request;
    request.url = source_;
    request.maxBytes = kMaxBodyBytes;
    // The callback runs in the HTTP pump; completing through the task queue keeps files and
    // addresses alike for a waiting sequence.
    http_.Get(std::move(request), [this, source](HttpResult result) mutable {
        // Only 200 is accepted; another success code such as 204 faults too, as "HTTP 204".
        if (result.status != HttpStatus::Ok || result.code != 200) {
            std::string why = result.status != HttpStatus::Ok ? std::string(ToText(result.status)) + ": " + result.detail
                                                               : "HTTP " + std::to_string(result.code);
            queue_.Post([source, why]() mutable { source.Fault(why); });
            return;
        }
        Accept(source, result.body);
    });
    return task;
}

void RemoteConfig::Accept(TaskSource<void> source, const std::string& body) {
    std::string error;
    auto doc = json::ParseLimited(body, {.maxBytes = kMaxBodyBytes, .maxDepth = 8}, &error);
    // Both failures return before pending_ and lastGoodFetch_ are touched, so an earlier fetch
    // that awaits activation survives a bad one.
    if (!doc || !doc->is_object()) {
        std::string why = doc ? "the configuration is not a JSON object" : "malformed configuration: " + error;
        engine::LogWarning("platform.config: {}; keeping the current values", why);
        queue_.Post([source, why]() mutable { source.Fault(why); });
        return;
    }
    Values values;
    for (auto& [key, value] : doc->items()) {
        if (value.is_boolean()) {
            values.emplace(key, value.get<bool>());
        } else if (value.is_number_integer()) {
            values.emplace(key, value.get<std::int64_t>());
        } else if (value.is_number()) {
            values.emplace(key, value.get<double>());
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            // Null, arrays and objects are skipped one by one; the rest of the body still counts.
            engine::LogWarning("platform.config: '{}' is not a scalar; ignored", key);
        }
    }
    // Replaces the whole pending set, so of two fetches without an Activate between them only the
    // later one takes effect.
    pending_ = std::move(values);
    // Set for file reads as well as HTTP, and only after a good parse, so a failure never starts
    // the maxAge period.
    lastGoodFetch_ = std::chrono::steady_clock::now();
    queue_.Post([source]() mutable { source.Complete(); });
}

Task<bool> RemoteConfig::Activate() {
    bool changed = false;
    if (pending_) {
        Values before = active_;
        // The new set replaces the old one instead of merging with it: a key missing from the
        // latest body returns to its default.
        fetched_ = std::move(*pending_);
        // Moving from the value leaves the optional engaged; without the reset the next Activate
        // would apply the moved-from map.
        pending_.reset();
        Rebuild();
        // Compares the merged maps, so a fetched value equal to its default is no change. The
        // stored kind counts: going from 1 to 1.0 is a change.
        changed = before != active_;
    }
    TaskSource<bool> source;
    queue_.Post([source, changed]() mutable { source.Complete(changed); });
    return source.GetTask();
}

const ConfigValue* RemoteConfig::Find(std::string_view key) const {
    // The map's transparent comparator allows the lookup without building a string. The pointer
    // returned must not be kept across SetDefaults or Activate, which rebuild active_.
    auto it = active_.find(key);
    return it == active_.end() ? nullptr : &it->second;
}

bool RemoteConfig::GetBool(std::string_view key) const {
    const ConfigValue* v = Find(key);
    if (!v) return false;
    if (auto* b = std::get_if<bool>(v)) return *b;
    // Any nonzero number is true, so 2 and 0.5 both are. Text is compared without regard to case
    // and must be one of four words: "TRUE" is true, while "yes" warns and gives false.
    if (auto* i = std::get_if<std::int64_t>(v)) return *i != 0;
    if (auto* d = std::get_if<double>(v)) return *d != 0.0;
    std::string text = Lower(std::get<std::string>(*v));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    WarnKind(key, "a bool");
    return false;
}

std::int64_t RemoteConfig::GetLong(std::string_view key) const {
    const ConfigValue* v = Find(key);
    if (!v) return 0;
    if (auto* i = std::get_if<std::int64_t>(v)) return *i;
    if (auto* d = std::get_if<double>(v)) {
        // 2^63 is exactly representable; anything at or past it is out of range.
        if (std::isfinite(*d) && std::trunc(*d) == *d && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0) {
            // The cast is exact here, as fractions and out-of-range values were excluded: 3.0
            // gives 3, but 3.5 falls through to the warning.
            return static_cast<std::int64_t>(*d);
        }
    } else if (auto* s = std::get_if<std::string>(v)) {
        std::int64_t out = 0;
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
        // The whole text must be consumed: "12" gives 12, while "12abc", " 12" and a number too
        // large for 64 bits warn and give 0.
        if (ec == std::errc{} && end == s->data() + s->size() && !s->empty()) return out;
    }
    WarnKind(key, "a whole number");
    return 0;
}

double RemoteConfig::GetDouble(std::string_view key) const {
    const ConfigValue* v = Find(key);
    if (!v) return 0.0;
    if (auto* d = std::get_if<double>(v)) return *d;
    if (auto* i = std::get_if<std::int64_t>(v)) return static_cast<double>(*i);
    if (auto* s = std::get_if<std::string>(v)) {
        double out = 0;
        auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), out);
        // Besides partly numeric text, this turns down "inf" and "nan", which from_chars itself
        // accepts.
        if (ec == std::errc{} && end == s->data() + s->size() && !s->empty() && std::isfinite(out)) return out;
    }
    WarnKind(key, "a number");
    return 0.0;
}

std::string RemoteConfig::GetString(std::string_view key) const {
    const ConfigValue* v = Find(key);
    return v ? Text(*v) : std::string();
}

std::vector<std::pair<std::string, std::string>> RemoteConfig::All() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [k, v] : active_) out.emplace_back(k, Text(v));
    return out;
}

}  // namespace platform
