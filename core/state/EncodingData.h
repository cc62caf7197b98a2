#pragma once
// The scrambled form of stored numbers, so a player who opens the preference file sees neither
// the names nor the amounts. It hides; it does not protect: the key below is derived from the
// public application identifier.
//
// A key becomes the Base64 of its ASCII bytes. A number becomes the four little-endian bytes of
// its 32-bit float, byte i raised by i + H (mod 256), in Base64: always eight characters ending
// in "==". H comes from the application identifier, so another app id reads other numbers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class EncodingData {
public:
    // The identifier H is derived from; start-up passes the platform's app id (setting "app.id").
    // Until it is set, H comes from the platform's fallback identifier.
    static void SetApplicationId(std::string_view applicationId);
    static std::int32_t hashCode();
    // The derivation itself: two accumulators over the UTF-16 code units, even and odd in turn,
    // stopping at the end or at a unit 0, wrapping modulo 2^32.
    static std::int32_t HashOf(std::string_view applicationId);

    // The scrambled key: every character outside ASCII counts as "?".
    static std::string Encode(std::string_view text);
    static std::string Encode(float value);
    // 0 for an empty text, and for a text this layer cannot have written (logged once).
    static float Decode(std::string_view text);
    // nullopt for a text that is not Base64 or holds fewer than four bytes.
    static std::optional<float> TryDecode(std::string_view text);
    // The integer a decoded number stands for: truncated toward zero, held to the int range, and
    // 0 for NaN (only a damaged text decodes to one).
    static int ToInt(float value);
};
