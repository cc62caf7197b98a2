#pragma once
// The menu's top bar: the player panel, the gold, gem and ancient-coin counters, and the effect
// service whose reward icons fly to them.
namespace engine {
class GameObject;
}

namespace content::menu {

// After the profile boards, whose profile button sits at the bar's left end.
void BuildTopBar(engine::GameObject& header);

}  // namespace content::menu
