/*
 * Fills up to three labelled lines from one player's arena entry, each made of the translated key,
 * a colon and the value, and leads back to the menu scene.
 */
#include "battle/boards/BoardSummaryArena.h"

#include "core/helpers/GameExtension.h"
#include "core/language/LanguageManager.h"
#include "core/loading/LoadingManager.h"
#include "engine/text/Format.h"

namespace {

void Line(engine::Text* text, const char* key, const std::string& value) {
    // A line whose text is not wired is skipped, and the others still fill.
    if (text) text->SetText(engine::Format("{0}: {1}", language::LanguageManager::GetText(key), value));
}

}  // namespace

void BoardSummaryArena::Setup(const Arena_RankData_Room_PlayerData& entry) {
    Line(timeText.Get(), "time_complete", GameExtension::Display(entry.time));
    Line(countKillText.Get(), "enemies_killed", std::to_string(entry.countKilled));
    Line(goldText.Get(), "gold", std::to_string(entry.goldCollected));
}

void BoardSummaryArena::Continue() { LoadingManager::LoadScene("GameMenu"); }
