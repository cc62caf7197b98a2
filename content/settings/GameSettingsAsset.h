#pragma once
// Registers the designers' test switches (settings/GameSettings.json) as the asset "GameSettings".
namespace content {

void RegisterGameSettings();

}  // namespace content
