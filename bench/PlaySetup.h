#pragma once
// What a bench of the play scene sets up before its runtime: the game's content, a fresh player
// state in `prefs`, and the hand-over to the first stage in normal mode.
#include "content/GameContent.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "core/state/EncodingData.h"
#include "core/state/GameSetup.h"
#include "core/state/SavePrefs.h"
#include "engine/assets/Resources.h"
#include "platform/prefs/Preferences.h"

namespace benchplay {

inline void SetUpFirstStage(platform::Preferences& prefs) {
    engine::Resources::SetContentRoot(GAME_CONTENT_DIR);
    SavePrefs::SetStore(&prefs);
    EncodingData::SetApplicationId("org.example.touchgame");
    EventDispatcher::Clear();
    content::RegisterGameContent();
    language::LanguageManager::Reload();
    GameSetup::stageSelected = 1;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::gameMode = GameMode::normal;
}

}  // namespace benchplay
