#pragma once
// Every player-facing text, looked up by key in the chosen language. The choice is stored as the
// plain preference "Language"; until the player makes one, the default language of the device's
// own language is used. A key that is missing shows "Have no key " and the key, so a missing text
// is seen in play rather than hidden.
#include <string>
#include <string_view>

#include "engine/object/Signal.h"

namespace language {

class LanguageAssets;

class LanguageManager {
public:
    static std::string GetText(std::string_view key);
    static std::string GetText(std::string_view key, std::string_view languageName);

    // The chosen language's name (a header name of the tables).
    static std::string language();
    // Stores the choice and tells every listener of onChangeLanguage.
    static void SetLanguage(const std::string& name);
    // Forgets the tables and the cached choice; both are read again on next use.
    static void Reload();

    // The default language for this device: the region rule for its language, else the tables'
    // own default; empty without tables.
    static std::string DefaultLanguage();
    // The tables' asset (the first one registered), or null.
    static LanguageAssets* languageAssets();

    static inline engine::Signal<> onChangeLanguage;
};

}  // namespace language
