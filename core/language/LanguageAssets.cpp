/*
 * Parses tab-separated tables into texts by language and key, and picks a default language for a
 * device. The first request for the dictionary reads each table by itself and merges the results
 * in list order; the merged map then serves later requests until Forget drops it. A change to
 * textAssets after that shows only once Forget has run.
 */
#include "core/language/LanguageAssets.h"

#include "engine/log/Log.h"
#include "engine/text/Strings.h"

namespace language {

namespace {

bool IsBlank(std::string_view line) {
    for (char c : line) {
        // A row of nothing but tabs counts as blank too, so it adds no empty key.
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f') return false;
    }
    return true;
}

// The tables are written in a spreadsheet: a line break is the two characters \n, and the
// sheet's export wraps texts in quotes that do not belong to them.
std::string Unescape(std::string_view text) {
    // Quotes go first: removed afterwards, the quote in \"n would leave a \n behind.
    std::string out(text);
    std::erase(out, '"');
    return engine::ReplaceAll(out, "\\n", "\n");
}

}  // namespace

LanguageAssets::Dictionary LanguageAssets::ReadTable(const TextAsset& table) {
    Dictionary dictionary;
    const std::vector<std::string> lines = engine::Split(table.text, '\n');
    if (lines.empty()) return dictionary;

    const std::vector<std::string> header = engine::Split(engine::Trim(lines[0]), '\t');
    for (std::size_t c = 1; c < header.size(); ++c) {
        for (std::size_t before = 1; before < c; ++before) {
            if (header[before] == header[c]) {
                engine::LogWarning("Exist key {}", header[c]);
                break;
            }
        }
        // Naming the language is enough to create it, so one without a single text still counts as
        // known and its keys fall back one by one.
        dictionary[header[c]];
    }

    for (std::size_t l = 1; l < lines.size(); ++l) {
        if (IsBlank(lines[l])) continue;
        const std::string line = engine::Trim(lines[l]);
        const std::vector<std::string> cells = engine::Split(line, '\t');
        const std::string& key = cells[0];
        for (std::size_t c = 1; c < header.size(); ++c) {
            // With a header of 4 cells and a line of 2, column 1 is stored and columns 2 and 3 are
            // logged; cells beyond the header are ignored.
            if (c >= cells.size()) {
                engine::LogWarning("language table '{}', key '{}': no text for {} (the line has {} columns)",
                                   table.name, key, header[c], cells.size());
                continue;
            }
            auto& texts = dictionary[header[c]];
            if (texts.count(key)) {
                engine::LogWarning("Exist key {}; line {}", key, line);
                continue;
            }
            texts.emplace(key, Unescape(cells[c]));
        }
    }
    return dictionary;
}

const LanguageAssets::Dictionary& LanguageAssets::dictionaryLanguage() {
    if (dictionary_) return *dictionary_;
    Dictionary merged;
    for (const TextAsset& table : textAssets) {
        for (auto& [languageName, texts] : ReadTable(table)) {
            auto& into = merged[languageName];
            for (auto& [key, text] : texts) {
                // An earlier table's text stays when the insert fails; this text may be moved from
                // either way, as ReadTable's result is dropped after the loop.
                if (!into.emplace(key, std::move(text)).second) engine::LogWarning("{}", key);
            }
        }
    }
    dictionary_ = std::move(merged);
    return *dictionary_;
}

std::string LanguageAssets::DefaultLanguage(std::string_view systemLanguage) const {
    for (const RegionDefault& rule : regionDefaults) {
        if (rule.region == systemLanguage) return rule.language;
    }
    return languageDefault;
}

}  // namespace language
