/*
 * Builds the countdown text; the localised word is the last argument but is printed first through
 * {3}.
 */
#include "menu/quests/ResetText.h"

#include "core/language/LanguageManager.h"
#include "engine/text/Format.h"

std::string ResetText(engine::TimeSpan left) {
    return engine::Format("{3}: {0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds(),
                          language::LanguageManager::GetText("reset"));
}
