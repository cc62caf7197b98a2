/*
 * Filters the text byte by byte into a new string.
 */
#include "platform/check/InertMarkup.h"

namespace platform::check {

std::string InertMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        // The unsigned value matters: where char is signed, UTF-8 bytes from 0x80 up would be
        // negative and be dropped here.
        if (u < 0x20 || u == 0x7F) continue;
        if (c == '<') {
            out += "\xE2\x80\xB9";  // U+2039 single left-pointing angle quotation mark
        } else if (c == '>') {
            out += "\xE2\x80\xBA";  // U+203A
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace platform::check
