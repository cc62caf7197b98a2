// The text tables of every language, read from any bytes: tabs, lone CR, NUL, invalid UTF-8,
// very long lines, repeated language names. Reading never fails; a stored text holds no double
// quote and no two-character "\n"; a key that comes again keeps its first text.
#include "core/language/LanguageAssets.h"
#include "engine/log/Log.h"
#include "engine/text/Strings.h"
#include "fuzz/FuzzTarget.h"

#include <string>

namespace {

using language::LanguageAssets;

void CheckTexts(const LanguageAssets::Dictionary& dictionary) {
    for (const auto& [languageName, texts] : dictionary) {
        for (const auto& [key, text] : texts) {
            FUZZ_CHECK(text.find('"') == std::string::npos);
            FUZZ_CHECK(text.find("\\n") == std::string::npos);
        }
    }
}

// The header and the first line after it that holds a key, as the reader sees them.
struct FirstEntry {
    std::string header;
    std::string line;
    std::string key;
};

FirstEntry FirstKey(const std::string& text) {
    const std::vector<std::string> lines = engine::Split(text, '\n');
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::string line = engine::Trim(lines[l]);
        if (line.empty()) continue;
        const std::vector<std::string> cells = engine::Split(line, '\t');
        if (!cells.empty() && !cells[0].empty()) return {lines[0], lines[l], cells[0]};
    }
    return {};
}

}  // namespace

FUZZ_TARGET(localisation_table) {
    static const bool quiet = [] {
        engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;

    const std::string text(fuzz::AsText(data, size));
    const LanguageAssets::Dictionary first = LanguageAssets::ReadTable({"fuzz", text});
    CheckTexts(first);

    // That key's line alone, and with the same key written again below it: every language that
    // had a text for it keeps that text.
    const FirstEntry entry = FirstKey(text);
    if (entry.key.empty()) return 0;
    const std::string alone = entry.header + "\n" + entry.line + "\n";
    const LanguageAssets::Dictionary once = LanguageAssets::ReadTable({"fuzz", alone});
    const LanguageAssets::Dictionary twice =
        LanguageAssets::ReadTable({"fuzz", alone + entry.key + "\tlater\tlater\tlater\n"});
    CheckTexts(twice);
    for (const auto& [languageName, texts] : once) {
        const auto it = texts.find(entry.key);
        if (it == texts.end()) continue;
        const auto& laterTexts = twice.at(languageName);
        const auto later = laterTexts.find(entry.key);
        FUZZ_CHECK(later != laterTexts.end());
        FUZZ_CHECK(later->second == it->second);
    }
    return 0;
}
