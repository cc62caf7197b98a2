#include "online/giftcode/DeveloperAccess.h"

#include "platform/app/PlatformSettings.h"

#include <cstddef>

namespace {

// The setting's default: what a build without the setting uses.
constexpr std::string_view kBuiltInCode = "HXVOLDKAMPY@846";

// Equal texts of one length, in time that depends only on the lengths.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    volatile unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i) diff = diff | static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

std::string& DeveloperAccess::Code() {
    static std::string code(kBuiltInCode);
    return code;
}

void DeveloperAccess::Configure(const platform::PlatformSettings& settings) {
    Code() = settings.Has("dev.access_code") ? settings.String("dev.access_code") : std::string(kBuiltInCode);
}

void DeveloperAccess::SetCode(std::string code) { Code() = std::move(code); }

bool DeveloperAccess::Enabled() { return !Code().empty(); }

bool DeveloperAccess::IsAccessCode(std::string_view text) { return Enabled() && SameText(text, Code()); }

bool DeveloperAccess::StripBackupPrefix(std::string_view text, std::string& rest) {
    rest.clear();
    if (!Enabled()) return false;
    const std::string prefix = Code() + "_";
    bool found = false;
    std::size_t i = 0;
    while (i < text.size()) {
        // Every window is compared whole, so where a near miss stops tells nothing.
        if (i + prefix.size() <= text.size() && SameText(text.substr(i, prefix.size()), prefix)) {
            found = true;
            i += prefix.size();
        } else {
            rest.push_back(text[i]);
            ++i;
        }
    }
    return found;
}
