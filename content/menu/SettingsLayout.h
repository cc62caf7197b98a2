#pragma once
// The settings board (graphics levels and volumes), the language board it opens, and the home
// page's button to them.
namespace engine {
class GameObject;
}

namespace content::menu {

void BuildSettingsBoards(engine::GameObject& boards);
void BuildSettingsButton(engine::GameObject& home);

}  // namespace content::menu
