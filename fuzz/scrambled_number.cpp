// Stored numbers read back from any stored text. A text this layer cannot have written (not
// Base64, fewer than four bytes, a value that is not finite or, for an integer, beyond what an int
// can have written) reads as the older plain entry of the key, else its default; the empty text reads 0.
// A number written by Encode decodes back bit for bit.
#include "core/state/EncodingData.h"
#include "core/state/SavePrefs.h"
#include "engine/log/Log.h"
#include "fuzz/FuzzTarget.h"
#include "platform/prefs/Preferences.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr int kPlainInt = 77;
constexpr float kPlainFloat = 2.5f;

platform::Preferences& Store() {
    static std::unique_ptr<platform::Preferences> store = [] {
        engine::Log::SetConsole(false);
        // The regression inputs were scrambled with this identifier's key.
        EncodingData::SetApplicationId("game");
        auto prefs = platform::Preferences::InMemory();
        SavePrefs::SetStore(prefs.get());
        return prefs;
    }();
    return *store;
}

}  // namespace

FUZZ_TARGET(scrambled_number) {
    platform::Preferences& store = Store();
    const std::string_view text = fuzz::AsText(data, size);

    // Any four bytes are a float; its scrambled text decodes to the same bits.
    if (size >= 4) {
        float value;
        std::memcpy(&value, data, 4);
        const std::optional<float> back = EncodingData::TryDecode(EncodingData::Encode(value));
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(std::memcmp(&*back, &value, 4) == 0);
    }

    (void)EncodingData::Decode(text);
    const std::optional<float> decoded = EncodingData::TryDecode(text);

    store.DeleteAll();
    store.SetInt("count", kPlainInt);
    store.SetFloat("ratio", kPlainFloat);
    store.SetString(EncodingData::Encode("count"), text);
    store.SetString(EncodingData::Encode("ratio"), text);

    const int asInt = SavePrefs::GetInt("count", -1);
    const float asFloat = SavePrefs::GetFloat("ratio", -1.0f);
    if (text.empty()) {
        FUZZ_CHECK(asInt == 0);
        FUZZ_CHECK(asFloat == 0.0f);
        return 0;
    }
    if (!decoded || !std::isfinite(*decoded)) {
        FUZZ_CHECK(asInt == kPlainInt);
        FUZZ_CHECK(asFloat == kPlainFloat);
        return 0;
    }
    FUZZ_CHECK(std::memcmp(&asFloat, &*decoded, 4) == 0);
    // 2^31 is what SetInt of the largest int writes; beyond it only damage reads.
    if (*decoded > 2147483648.0f || *decoded < -2147483648.0f) {
        FUZZ_CHECK(asInt == kPlainInt);
    } else {
        FUZZ_CHECK(asInt == static_cast<int>(*decoded));
    }
    return 0;
}
