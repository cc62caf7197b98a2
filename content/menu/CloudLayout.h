#pragma once
// The menu's cloud parts: the backup panel in the profile board's place for it, the gift-code
// board, and on the home page the button that opens it and the recover offer of a player on the
// first stage.
namespace engine {
class GameObject;
}

namespace content::menu {

// After the profile boards.
void BuildCloudBoards(engine::GameObject& boards);
void BuildCloudButtons(engine::GameObject& home);

}  // namespace content::menu
