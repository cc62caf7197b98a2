#pragma once
// An app version as the stores write it: two to four dotted whole numbers ("1.4", "1.4.2",
// "1.4.2.7"). A part left out counts lower than any written one, so 1.4 < 1.4.0.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

struct Version {
    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;

    // None for anything else (empty, a letter, a negative or overlong part, one or five parts).
    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};
