/*
 * Turns a key into display text by way of three file-wide caches: the tables' asset, the chosen
 * language and the device's default language. They are filled when first needed and emptied by
 * Reload. A lookup tries the requested language, then the default one, and ends in a visible
 * placeholder when neither has the key. Listeners hear of a new choice only after it is cached and
 * stored.
 */
#include "core/language/LanguageManager.h"

#include <optional>

#include "core/device/DeviceServices.h"
#include "core/language/LanguageAssets.h"
#include "core/state/SavePrefs.h"
#include "engine/assets/Resources.h"
#include "engine/text/Strings.h"
#include "platform/app/Device.h"
#include "platform/task/Services.h"

namespace language {

namespace {

constexpr std::string_view kStoredKey = "Language";

LanguageAssets* cachedAssets = nullptr;
std::optional<std::string> cachedLanguage;
// The device's language does not change while the game runs; asked once per Reload.
std::optional<std::string> cachedDefault;

std::string Missing(std::string_view key) { return "Have no key " + std::string(key); }

// The mark [*] is a second way to write a line break; it is replaced at lookup, so the dictionary
// keeps the mark.
std::string Shown(const std::string& text) { return engine::ReplaceAll(text, "[*]", "\n"); }

const std::string* Find(const LanguageAssets::Dictionary& dictionary, std::string_view languageName,
                        std::string_view key) {
    auto texts = dictionary.find(languageName);
    if (texts == dictionary.end()) return nullptr;
    auto text = texts->second.find(key);
    return text == texts->second.end() ? nullptr : &text->second;
}

}  // namespace

LanguageAssets* LanguageManager::languageAssets() {
    // A failed search is not remembered: the next call searches again.
    if (!cachedAssets) cachedAssets = engine::Resources::FindFirst<LanguageAssets>();
    return cachedAssets;
}

std::string LanguageManager::DefaultLanguage() {
    LanguageAssets* assets = languageAssets();
    if (!assets) return {};
    if (!cachedDefault) {
        std::string system;
        if (platform::Services* services = DeviceServices::Get()) system = services->DeviceInfo().SystemLanguage();
        cachedDefault = assets->DefaultLanguage(system);
    }
    return *cachedDefault;
}

std::string LanguageManager::GetText(std::string_view key) { return GetText(key, language()); }

std::string LanguageManager::GetText(std::string_view key, std::string_view languageName) {
    LanguageAssets* assets = languageAssets();
    if (!assets) return Missing(key);
    const LanguageAssets::Dictionary& dictionary = assets->dictionaryLanguage();
    const std::string fallback = DefaultLanguage();
    // languageName may now view fallback, so fallback has to be a local string that lives until
    // the return.
    if (!dictionary.count(languageName)) languageName = fallback;
    if (const std::string* text = Find(dictionary, languageName, key)) return Shown(*text);
    if (const std::string* text = Find(dictionary, fallback, key)) return Shown(*text);
    return Missing(key);
}

std::string LanguageManager::language() {
    if (!cachedLanguage) cachedLanguage = SavePrefs::GetString(kStoredKey, DefaultLanguage());
    return *cachedLanguage;
}

void LanguageManager::SetLanguage(const std::string& name) {
    // The cache must change before Invoke, since listeners such as LanguageText call GetText,
    // which reads it.
    cachedLanguage = name;
    SavePrefs::SetString(kStoredKey, name);
    onChangeLanguage.Invoke();
}

void LanguageManager::Reload() {
    // Forget needs the pointer, so it comes first; the asset would otherwise keep its old merged
    // tables.
    if (cachedAssets) cachedAssets->Forget();
    cachedAssets = nullptr;
    cachedLanguage.reset();
    cachedDefault.reset();
}

}  // namespace language
