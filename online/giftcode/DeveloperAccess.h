#pragma once
// The developers' access code, typed into the gift-code box: the code itself switches the test
// settings on, and the code followed by "_" and a player id copies that player's backup onto the
// device. It is the secret setting dev.access_code (the data-folder settings file or the
// environment only); a deployment sets it empty, which turns both inputs off. The typed text is
// compared in constant time and never logged.
#include <string>
#include <string_view>

namespace platform {
class PlatformSettings;
}

class DeveloperAccess {
public:
    static void Configure(const platform::PlatformSettings& settings);
    // Tests; empty turns the inputs off.
    static void SetCode(std::string code);

    static bool Enabled();
    // The whole text is the access code.
    static bool IsAccessCode(std::string_view text);
    // The text with every occurrence of the backup prefix (the code and "_") removed, left to
    // right without overlaps, into `rest`; false when there was none.
    static bool StripBackupPrefix(std::string_view text, std::string& rest);

private:
    static std::string& Code();
};
