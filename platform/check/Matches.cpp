/*
 * Checks the byte length first, inclusive at both ends, then each character against the shape's
 * alphabet.
 */
#include "platform/check/Matches.h"

namespace platform::check {

bool Matches(std::string_view text, const Shape& shape) {
    if (text.size() < shape.minLength || text.size() > shape.maxLength) return false;
    for (char c : text) {
        // Digits belong to both alphabets; LowerHex adds a-f only, so "A" fails there.
        bool ok = (c >= '0' && c <= '9');
        if (shape.chars == Shape::Chars::LowerHex) {
            ok = ok || (c >= 'a' && c <= 'f');
        } else {
            ok = ok || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
        }
        if (!ok) return false;
    }
    return true;
}

}  // namespace platform::check
