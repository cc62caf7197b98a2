#pragma once
// Registers the localisation tables (language/LanguageSetup.json names them) as the game's
// LanguageAssets.
namespace content {

void RegisterLanguage();

}  // namespace content
