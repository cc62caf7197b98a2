#pragma once
// The menu tutorial: its director and handles, wired to the real buttons, and the hand.
namespace engine {
class GameObject;
}

namespace content::menu {

// Last: every button the hints point at must exist.
void BuildMenuTutorial(engine::GameObject& canvas);

}  // namespace content::menu
