#pragma once
// "GameStart": the title screen a returning player meets, with its continue button and the
// update check.
namespace content {

void RegisterGameStartScene();

}  // namespace content
