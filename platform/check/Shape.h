#pragma once
// The shapes that ids and codes from outside must have before any use: a misfit never reaches a
// path, a query or a file name.
#include <cstddef>
#include <string_view>

namespace platform::check {

struct Shape {
    enum class Chars { LowerHex, IdChars };  // [0-9a-f] / [A-Za-z0-9_-]
    Chars chars;
    std::size_t minLength;
    std::size_t maxLength;
};

// Player ids the game generates: [0-9a-f]{32}.
inline constexpr Shape kGeneratedPlayerId{Shape::Chars::LowerHex, 32, 32};
// Player ids from elsewhere: [A-Za-z0-9_-]{2,128}.
inline constexpr Shape kPlayerId{Shape::Chars::IdChars, 2, 128};
// Gift codes: [A-Za-z0-9_-]{1,64}.
inline constexpr Shape kGiftCode{Shape::Chars::IdChars, 1, 64};

}  // namespace platform::check
