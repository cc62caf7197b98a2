/*
 * Scrambles keys and numbers for storage and reads numbers back. One shift, the low byte of a hash
 * of the application id, serves both Encode for numbers and TryDecode; the hash is computed at
 * first use and kept until SetApplicationId drops it. The id has to be set before the first number
 * is encoded or decoded, or the two may use different shifts.
 */
#include "core/state/EncodingData.h"

#include "engine/log/Log.h"
#include "engine/text/Base64.h"
#include "engine/text/Utf16.h"
#include "platform/app/AppInfo.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

std::optional<std::int32_t>& StoredHash() {
    static std::optional<std::int32_t> hash;
    return hash;
}

std::optional<std::string>& ApplicationId() {
    static std::optional<std::string> id;
    return id;
}

std::uint8_t Shift() { return static_cast<std::uint8_t>(EncodingData::hashCode()); }

}  // namespace

void EncodingData::SetApplicationId(std::string_view applicationId) {
    ApplicationId() = std::string(applicationId);
    // Without this, the shift of the former id would stay in use.
    StoredHash().reset();
}

// The constants and the order of the steps shape every stored number, so changing them makes
// existing saves read differently.
std::int32_t EncodingData::HashOf(std::string_view applicationId) {
    const std::u16string units = engine::ToUtf16(applicationId);
    std::uint32_t even = 0x3A5F1C27u;
    std::uint32_t odd = 0x3A5F1C27u;
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        std::uint32_t& acc = (i % 2 == 0) ? even : odd;
        acc = (acc * 37u) ^ units[i];
    }
    return static_cast<std::int32_t>(even + odd * 0x6C8E9CF5u);
}

std::int32_t EncodingData::hashCode() {
    auto& hash = StoredHash();
    if (!hash) {
        if (!ApplicationId()) ApplicationId() = platform::AppInfo::Id(platform::PlatformSettings{});
        hash = HashOf(*ApplicationId());
    }
    return *hash;
}

std::string EncodingData::Encode(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (char16_t unit : engine::ToUtf16(text)) {
        // The second half of a surrogate pair belongs to the character already counted.
        if (unit >= 0xDC00 && unit <= 0xDFFF) continue;
        ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return engine::Base64Encode(std::string_view(ascii));
}

std::string EncodingData::Encode(float value) {
    std::array<std::uint8_t, 4> bytes = engine::FloatToBytes(value);
    const std::uint8_t h = Shift();
    // 1.0f is the bytes 00 00 80 3F; with a shift of 10 they become 0A 0B 8C 4C, and TryDecode
    // subtracts the same amounts.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(bytes[i] + i + h);
    return engine::Base64Encode(bytes);
}

std::optional<float> EncodingData::TryDecode(std::string_view text) {
    // Numbers are read on every kill and pickup: decoded on the stack, only the first four bytes count.
    std::array<std::uint8_t, 4> bytes{};
    const std::optional<std::size_t> length = engine::Base64DecodeInto(text, bytes);
    // Any four bytes form a float, so a wrong shift gives a wrong number here, not nullopt.
    if (!length || *length < 4) return std::nullopt;
    const std::uint8_t h = Shift();
    for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(bytes[i] - i - h);
    return engine::FloatFromBytes(bytes);
}

float EncodingData::Decode(std::string_view text) {
    if (text.empty()) return 0.0f;
    if (auto value = TryDecode(text)) return *value;
    engine::LogWarningOnce("scrambled-number", "state: a scrambled number does not read ('{}'); taken as 0",
                           text.substr(0, 16));
    return 0.0f;
}

int EncodingData::ToInt(float value) {
    // NaN is tested first: it fails both comparisons below, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    // 2^31 is the first float past the int range; everything inside it truncates safely.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
