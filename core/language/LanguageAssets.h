#pragma once
// The localisation tables: tab-separated text, a header line of a label and the language names,
// then one key a line with its text in each language. Several tables may be given; on a key that
// two of them hold, the earlier table wins.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace language {

// One table as read from content.
struct TextAsset {
    std::string name;
    std::string text;
};

// The default language for players whose device speaks `region`.
struct RegionDefault {
    std::string region;
    std::string language;
};

class LanguageAssets {
public:
    // language name -> (key -> text)
    using Dictionary = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

    std::vector<TextAsset> textAssets;
    std::string languageDefault;
    std::vector<RegionDefault> regionDefaults;

    // Every table read and merged, on first use; kept until Forget.
    const Dictionary& dictionaryLanguage();
    void Forget() { dictionary_.reset(); }

    // The language of the first region rule for the device's language, else languageDefault.
    std::string DefaultLanguage(std::string_view systemLanguage) const;

    // One table. Duplicates and short lines are logged, never fatal: the first text wins.
    static Dictionary ReadTable(const TextAsset& table);

private:
    std::optional<Dictionary> dictionary_;
};

}  // namespace language
