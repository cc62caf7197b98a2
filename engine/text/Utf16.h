#pragma once
// UTF-16 views of UTF-8 text. Lengths and cuts the player sees (name limits, widths in Format)
// count UTF-16 units, so that text measures the same as on the platforms' own text fields.
// Bytes that are not valid UTF-8 count as, and become, one U+FFFD each; so does a lone
// surrogate in UTF-16 input.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::size_t Utf16Length(std::string_view text);
// The text itself when it is valid UTF-8; otherwise with each ill-formed sequence replaced by
// U+FFFD, so it can go anywhere that demands valid text (JSON output, fonts).
std::string ToValidUtf8(std::string_view text);
// The first n UTF-16 units of the text; a surrogate pair that would be split is dropped whole.
std::string Utf16Prefix(std::string_view text, std::size_t n);

}  // namespace engine
