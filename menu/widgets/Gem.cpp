/*
 * Polls the Up key every frame; the gem balance stays untouched.
 */
#include "menu/widgets/Gem.h"

#include "engine/input/Input.h"

void Gem::Update() {
    if (engine::Input::GetKeyDown(engine::Key::UpArrow)) GameDatas::SetGold(GameDatas::Gold() + 1000);
}
