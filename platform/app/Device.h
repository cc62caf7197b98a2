#pragma once
// What the game may know about the device: the player's language and region, an app-scoped
// install id and a display name. Nothing here identifies the machine or its user.
#include "platform/app/DataFolder.h"
#include "platform/app/PlatformSettings.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Device {
public:
    using Environment = std::function<std::optional<std::string>(const std::string&)>;

    // `environment` defaults to the process environment.
    Device(const PlatformSettings& settings, const DataFolder& folder, Environment environment = {});

    // From device.language, else LC_ALL, LC_MESSAGES, LANG: "fr_CA.UTF-8" gives "French";
    // "C" and "POSIX" give "English"; anything else "Unknown".
    std::string SystemLanguage() const;
    // "fr"; "en" for C/POSIX; "" when unknown.
    std::string SystemLanguageCode() const;
    // The same locale's territory in upper case ("CA"), device.region, or "".
    std::string Region() const;
    // 32 lower-case hex digits from the OS random source, kept in install-id; "n/a" with
    // device.id=none. Never derived from a hardware or machine id.
    std::string UniqueId();
    // device.name, else "n/a": never the host or login name, since the game may publish it.
    std::string Name() const;

    static std::string LanguageName(const std::string& code);

private:
    std::string Locale() const;

    std::string languageOverride_;
    std::string regionOverride_;
    std::string name_;
    bool idEnabled_;
    std::filesystem::path idFile_;
    Environment env_;
    std::optional<std::string> id_;
};

}  // namespace platform
