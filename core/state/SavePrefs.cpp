#include "core/state/SavePrefs.h"

#include "core/state/EncodingData.h"
#include "engine/log/Log.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

platform::Preferences* g_store = nullptr;

platform::Preferences& Fallback() {
    static std::unique_ptr<platform::Preferences> memory = platform::Preferences::InMemory();
    return *memory;
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Numbers are read on every drop and pickup; the scrambled form of a key never changes, so it is
// worked out once per key instead of on every read and write.
const std::string& ScrambledKey(std::string_view key) {
    static std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> known;
    auto it = known.find(key);
    if (it == known.end()) it = known.emplace(std::string(key), EncodingData::Encode(key)).first;
    return it->second;
}

// The scrambled number under `key`, or nullopt when there is none or it does not read.
std::optional<float> ReadScrambled(std::string_view key) {
    std::optional<std::string> text = SavePrefs::Store().GetString(ScrambledKey(key));
    if (!text) return std::nullopt;
    // The empty text is the number 0, as Decode reads it.
    if (text->empty()) return 0.0f;
    std::optional<float> value = EncodingData::TryDecode(*text);
    if (!value || !std::isfinite(*value)) {
        // Only a damaged file holds such text; the older or default value is the best answer.
        engine::LogWarningOnce("damaged-number:" + std::string(key),
                               "state: the stored number '{}' is damaged; its default is used", key);
        return std::nullopt;
    }
    return value;
}

}  // namespace

void SavePrefs::SetStore(platform::Preferences* store) { g_store = store; }

platform::Preferences& SavePrefs::Store() {
    if (g_store) return *g_store;
    engine::LogErrorOnce("no-preference-store",
                         "state: no preference store is bound; this run's progress is kept in memory only");
    return Fallback();
}

void SavePrefs::SetInt(std::string_view key, int value) {
    Store().SetString(ScrambledKey(key), EncodingData::Encode(static_cast<float>(value)));
}

int SavePrefs::GetInt(std::string_view key, int valueDefault) {
    const int plain = ClampToInt(Store().GetInt(key, valueDefault));
    std::optional<float> scrambled = ReadScrambled(key);
    if (scrambled && (*scrambled > 2147483648.0f || *scrambled < -2147483648.0f)) {
        // Every stored integer was written from an int (the largest reads as 2^31), so this is damage.
        engine::LogWarningOnce("damaged-number:" + std::string(key),
                               "state: the stored number '{}' is out of the integer range; its default is used", key);
        return plain;
    }
    return scrambled ? EncodingData::ToInt(*scrambled) : plain;
}

void SavePrefs::SetFloat(std::string_view key, float value) {
    Store().SetString(ScrambledKey(key), EncodingData::Encode(value));
}

float SavePrefs::GetFloat(std::string_view key, float valueDefault) {
    const float plain = Store().GetFloat(key, valueDefault);
    return ReadScrambled(key).value_or(plain);
}

void SavePrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

std::optional<std::string> SavePrefs::GetString(std::string_view key) { return Store().GetString(key); }

std::string SavePrefs::GetString(std::string_view key, std::string_view valueDefault) {
    return Store().GetString(key, valueDefault);
}

void SavePrefs::DeleteKey(std::string_view key) { Store().Delete(EncodingData::Encode(key)); }

void SavePrefs::DeleteKeyString(std::string_view key) { Store().Delete(key); }

void SavePrefs::DeleteAll() { Store().DeleteAll(); }

void SavePrefs::InOneCommit(const std::function<void()>& writes) {
    platform::Preferences& store = Store();
    const bool inLoop = store.InFrameLoop();
    if (!inLoop) store.SetFrameLoop(true);
    writes();
    // Leaving the loop hands the gathered writes over and waits for their commit.
    if (!inLoop) store.SetFrameLoop(false);
}
