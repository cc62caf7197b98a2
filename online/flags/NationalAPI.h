#pragma once
// Country flags. Pictures are not part of the game's assets: a flag is read from the device's
// cache (files/NationalIcon/<CODE>) or downloaded from the address setting "flags.url" (a pattern
// whose {0} is the lower-case code) and cached once it decodes. Files and addresses are named only
// from the CountryCode table, so no number or text from another player's record reaches either.
//
// A downloaded or cached file that is not a PNG or JPEG of at most kMaxBytes and the platform's
// largest picture size gives the default flag; a bad cached file is removed and fetched again.
// A decoded flag is kept for the run (a sprite lives as long as the program).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/state/CountryCode.h"

namespace engine {
class Sprite;
}

class NationalAPI {
public:
    using IconCallback = std::function<void(const engine::Sprite*)>;

    static constexpr const char* kFolder = "NationalIcon";
    static constexpr const char* kDefaultTag = "national_flag_default";
    static constexpr const char* kAddressSetting = "flags.url";
    static constexpr std::size_t kMaxBytes = std::size_t{512} << 10;

    // The sprite tagged "national_flag_default"; null when the content has none.
    static const engine::Sprite* GetIconDefault();
    // The country's flag: at once when it is none, decoded this run or cached; otherwise once the
    // download has answered. Never null unless the content has no default flag.
    static void GetIcon(CountryCode country, IconCallback callback);

    // The upper-case code of a known country other than none.
    static std::optional<std::string> FileName(CountryCode country);
    // The flag's address; none for an unknown country or while the setting is empty.
    static std::optional<std::string> Address(CountryCode country);
    // A picture that may be cached: PNG or JPEG by signature, within the caps, and decodable.
    static bool Decodes(const std::string& bytes);

    // Forgets the flags decoded this run (tests; a restart does the same).
    static void ForgetDecoded();
};
