/*
 * Answers questions about language, region, display name and install id from settings, the
 * environment and one file. The constructor copies the settings it needs, so later changes to them
 * aren't seen. Language and region both parse the text that Locale picks, while UniqueId creates
 * its value on first need and then keeps it in memory and on disk.
 */
#include "platform/app/Device.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

// A variable that is set but empty gives an empty string, not nullopt; Locale treats both as
// unset.
std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
}

// Requires exactly the form NewInstallId writes, so a truncated or edited file is replaced rather
// than used.
bool IsInstallId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::optional<std::string> NewInstallId() {
    unsigned char bytes[16];
    std::size_t got = 0;
    // getrandom may return fewer bytes than asked for, so the loop continues from where the last
    // call stopped.
    while (got < sizeof bytes) {
        ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n <= 0) return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        // High half first: the byte 0xA7 becomes "a7", and 16 bytes make 32 digits.
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    return id;
}

}  // namespace

Device::Device(const PlatformSettings& settings, const DataFolder& folder, Environment environment)
    : languageOverride_(settings.String("device.language")),
      regionOverride_(settings.String("device.region")),
      name_(settings.String("device.name")),
      idEnabled_(settings.String("device.id", "install") != "none"),
      idFile_(folder.Path() / "install-id"),
      env_(environment ? std::move(environment) : ProcessEnvironment) {}

std::string Device::Locale() const {
    if (!languageOverride_.empty()) return languageOverride_;
    // The order follows POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto v = env_(name); v && !v->empty()) return *v;
    }
    return "C";
}

std::string Device::SystemLanguageCode() const {
    std::string locale = Locale();
    // "C.UTF-8" is the C locale with an encoding, so the prefix counts as English too.
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "en";
    std::string code;
    for (char c : locale) {
        // Stops at the first character that isn't a lower-case letter: "fr_CA.UTF-8" gives "fr",
        // while "FR" gives nothing and "english" is rejected for its length.
        if (c < 'a' || c > 'z') break;
        code += c;
    }
    return code.size() == 2 || code.size() == 3 ? code : std::string();
}

std::string Device::SystemLanguage() const { return LanguageName(SystemLanguageCode()); }

std::string Device::Region() const {
    if (!regionOverride_.empty()) return regionOverride_;
    // The language override also feeds this, so device.language "fr" gives no region even when
    // LANG is "fr_CA".
    std::string locale = Locale();
    auto underscore = locale.find('_');
    if (underscore == std::string::npos) return "";
    std::string region;
    for (std::size_t i = underscore + 1; i < locale.size(); ++i) {
        char c = locale[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // "fr_ca.UTF-8" yields "CA" because the dot ends the scan; "es_419" stops at its first
        // digit and yields "".
        if (c < 'A' || c > 'Z') break;
        region += c;
    }
    return region.size() == 2 ? region : std::string();
}

std::string Device::LanguageName(const std::string& code) {
    static const std::pair<const char*, const char*> kNames[] = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
        {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},     {"en", "English"},
        {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},   {"fi", "Finnish"},
        {"fo", "Faroese"},   {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},     {"hu", "Hungarian"},
        {"id", "Indonesian"}, {"is", "Icelandic"}, {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},
        {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"ms", "Malay"},      {"nb", "Norwegian"}, {"nl", "Dutch"},
        {"nn", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},   {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},   {"sv", "Swedish"},
        {"th", "Thai"},      {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    for (auto& [c, name] : kNames) {
        if (code == c) return name;
    }
    return "Unknown";
}

// Tries the remembered id, then the file, then a new one. A failed random source isn't remembered,
// so the next call tries again.
std::string Device::UniqueId() {
    if (!idEnabled_) return "n/a";
    if (id_) return *id_;
    std::string stored;
    {
        std::ifstream in(idFile_);
        if (in) std::getline(in, stored);
    }
    if (IsInstallId(stored)) {
        id_ = stored;
        return *id_;
    }
    if (!stored.empty()) engine::LogWarning("platform.device: install-id was malformed; a new one is made");
    auto fresh = NewInstallId();
    if (!fresh) {
        engine::LogError("platform.device: no random source for an install id");
        return "n/a";
    }
    // The id goes to a temporary file that is flushed and then renamed over the real one, so a
    // crash midway can't leave a half-written install-id.
    auto temp = idFile_.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A short write counts as a failure, which keeps a partial id from being renamed into place.
    bool ok = fd >= 0 && ::write(fd, fresh->data(), fresh->size()) == static_cast<ssize_t>(fresh->size()) &&
              ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok || std::rename(temp.c_str(), idFile_.c_str()) != 0) {
        engine::LogWarning("platform.device: cannot store install-id; it lasts for this run only");
    }
    // Set even when storing failed, so repeated calls in one run agree.
    id_ = *fresh;
    return *id_;
}

std::string Device::Name() const { return name_.empty() ? "n/a" : name_; }

}  // namespace platform
