/*
 * Registers the game's content in one fixed order: settings, language and sound keys, then the
 * interface assets and battle templates, and the four scenes last, so that a scene's registration
 * finds those already done.
 */
#include "content/GameContent.h"

#include "content/audio/AudioPackSetup.h"
#include "content/battle/BattleContent.h"
#include "content/language/LanguageSetup.h"
#include "content/scenes/GameMenuScene.h"
#include "content/scenes/GamePlayScene.h"
#include "content/scenes/GameStartScene.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/StartupScene.h"
#include "content/settings/GameSettingsAsset.h"

namespace content {

void RegisterGameContent() {
    RegisterGameSettings();
    RegisterLanguage();
    RegisterAudioPacks();
    kit::RegisterAssets();
    RegisterBattleContent();
    RegisterStartupScene();
    RegisterGameStartScene();
    RegisterGameMenuScene();
    RegisterGamePlayScene();
}

}  // namespace content
