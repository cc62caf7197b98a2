#pragma once
// Bytes as text: standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks), and the byte
// form of a float (little-endian IEEE single) that stored numbers are built from.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// The bytes of the text itself (its UTF-8 code units).
std::string Base64Encode(std::string_view text);
// nullopt for a character outside the alphabet (white space included), a length that is not a
// multiple of four, or "=" anywhere but the last one or two places.
std::optional<Bytes> Base64Decode(std::string_view text);
// The same decoding into `out` without touching the heap: the decoded length (bytes past the end
// of `out` are counted but not written), or nullopt as above.
std::optional<std::size_t> Base64DecodeInto(std::string_view text, std::span<std::uint8_t> out);

std::array<std::uint8_t, 4> FloatToBytes(float value);
// Reads the first four bytes; nullopt when there are fewer.
std::optional<float> FloatFromBytes(std::span<const std::uint8_t> bytes);

}  // namespace engine
