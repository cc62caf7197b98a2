#pragma once
// The menu's cloud parts: the profile board with its backup panel, the gift-code board, and on
// the home page the buttons that open them and the recover offer of a player on the first stage.
namespace engine {
class GameObject;
}

namespace content::menu {

void BuildCloudBoards(engine::GameObject& boards);
void BuildCloudButtons(engine::GameObject& home);

}  // namespace content::menu
